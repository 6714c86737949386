/*
 * Lets robots play whole matches at many tables and has the shared harness check that the play is
 * sound. ExpectSound builds the settings and hands the harness two callbacks: Describe turns a
 * position into text, and Excuse names the robot moves that a player's rules would refuse. The
 * tests differ in scoring system, table and level.
 */
#include "games/zamrok/rules/fixture.h"

namespace tavlo::zamrok {
namespace {

QString Describe(const Match& match) {
    const auto& state = dynamic_cast<const ZamrokMatch&>(match);
    QString text = QString::number(state.minMeld);
    const auto add = [&text](const Cards& cards) {
        // The separator keeps the piles apart, so a card that moves from one pile to the next
        // changes the text even when the sequence of cards stays the same.
        text += " | ";
        // Each card becomes one character, so ids of different lengths cannot run together as
        // printed numbers would.
        for (const CardId card : cards) text += QChar('0' + card.Id());
    };
    add(state.deck);
    for (const Seat seat : allSeats) {
        add(state.cards[seat]);
        std::ranges::for_each(state.melds[seat], add);
        std::ranges::for_each(state.curMelds[seat], add);
        text += QString::number(state.penalties[seat]);
    }
    return text;
}

// What robots do and a player at the table cannot.
bool Excuse(const Match& before, const Actions& turn, std::size_t index) {
    const auto& match = dynamic_cast<const ZamrokMatch&>(before);
    const Move move = Decode(turn[index]);
    if (move.kind == ActionKind::addToMeld) {
        const Meld& meld = match.curMelds[move.owner].at(move.meldIndex);
        // A run of full length has no room for another card, so adding to it is excused only when
        // the card takes a joker's place.
        return meld.size() == maxRunLength && FreesJoker(meld, move.card);
    }
    // Holding only the pile's card, it draws, puts that card back and discards the one drawn.
    const std::size_t actionsLeft = turn.size() - index;
    if (move.kind == ActionKind::drawDeck)
        return actionsLeft == 3 && match.Hand().size() == 1 && match.Hand()[0] == match.TakenDiscard();
    if (actionsLeft == 2) return move.card == match.TakenDiscard() && turn[index - 1] == DrawFromDeck();
    return actionsLeft == 1 && match.action == Event::returnDiscard && match.Hand() == Cards{move.card};
}

void ExpectSound(ScoringSystem mode, Changes changes, int diff, int matches) {
    const ZamrokRules rules;
    // Overrides whatever the table says. The changes come in by value, so the caller's table,
    // which is used again for other levels, stays as it was.
    changes["elimination"] = 0;
    const tools::TableSettings settings = harness::SettingsWith(rules, changes, static_cast<int>(mode));
    harness::ExpectSoundPlay({.rules = rules,
                              .settings = settings,
                              .diff = diff,
                              .matches = matches,
                              .seed = static_cast<std::uint64_t>(settings.g + diff),
                              .describe = Describe,
                              .excuse = Excuse});
}

TEST(ZamrokRandomPlay, CountingCardsOrPointsIsSoundAtEveryTable) {
    const Changes tables[] = {{{"playerCount", 0}, {"card_sets", 1}},
                              {{"playerCount", 1}, {"card_sets", 2}, {"jokers", 1}, {"fixed_meld", 1}},
                              {{"playerCount", 2}, {"penalties", 0}},
                              {{"playerCount", 3}},
                              {{"playerCount", 4}, {"quick_hand", 1}, {"jokers", 0}}};
    // Two systems, five tables and three levels make 30 calls of two matches each. The level is
    // added to the seed, so the three levels at one table start from different seeds.
    for (const ScoringSystem mode : {ScoringSystem::countCards, ScoringSystem::cardPoints})
        for (const Changes& table : tables)
            for (int diff = 0; diff <= 2; ++diff) ExpectSound(mode, table, diff, 2);
}

// Most hands of fifties run through the whole deck, so a few matches go a long way.
TEST(ZamrokRandomPlay, FiftiesAreSound) {
    // Between them the three calls still cover every level, each at another player count.
    ExpectSound(ScoringSystem::fifties, {{"playerCount", 0}, {"quick_hand", 1}}, 0, 1);
    ExpectSound(ScoringSystem::fifties, {{"playerCount", 1}}, 1, 1);
    ExpectSound(ScoringSystem::fifties, {{"playerCount", 3}}, 2, 1);
}

}  // namespace
}  // namespace tavlo::zamrok
