/*
 * Sets up matches for the rules tests. NodeWith writes a stored match, Position plays a deal and a
 * vote on it and then overwrites the cards, and BeforeDraw and Commit adjust the result. The cards
 * are put in place directly, so they need not add up to a real pack.
 */
#include "games/zamrok/rules/fixture.h"

namespace tavlo::zamrok {

ValueMap NodeWith(const Changes& changes, const std::vector<qint64>& summaries, const Actions& actions) {
    std::vector<tools::HandRecord> finished;
    for (const qint64 summary : summaries) finished.push_back({{}, summary});
    ValueMap node = tools::NodeOf(harness::SettingsWith(ZamrokRules(), changes), finished, actions);
    node[QString::number(finished.size())].EditList();  // The current hand counts even before its deal.
    return node;
}

ZamrokMatch Position(const QString& hand, const Changes& changes, const std::vector<qint64>& summaries) {
    ZamrokMatch match(NodeWith(changes, summaries));
    // A fixed seed repeats the same deal on every run.
    Random random(1);
    Apply(match, {DealHand(match, random), RedealVote(true)});
    for (const Seat seat : allSeats) match.cards[seat] = CardsOf(match.InPlay(seat) ? "C2" : "");
    match.cards[0] = CardsOf(hand);
    match.deck = CardsOf("D2 D8 DJ");
    return match;
}

ZamrokMatch BeforeDraw(const QString& hand, const QString& pile, const Changes& changes) {
    ZamrokMatch match = Position(hand, changes);
    match.drew = false;
    match.discard = match.prevDiscard = Named(pile);
    return match;
}

void Commit(ZamrokMatch& match, int seat, const QString& melds) {
    // Both lists are set, so the melds count as laid before this turn and cannot be taken back.
    match.melds[seat] = match.curMelds[seat] = MeldsOf(melds);
}

void Apply(ZamrokMatch& match, const Actions& actions) {
    for (const Action& action : actions) match.UpdateWithAction(action);
}

}  // namespace tavlo::zamrok
