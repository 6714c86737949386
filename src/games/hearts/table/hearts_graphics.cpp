/*
 * Draws a hearts match on top of the base trick table, adding the pass of four cards, the point
 * counters and a pile of point cards at each seat. Taps go to the passing model, whose confirmed
 * signal sends the pass as an action. AnimateBid gathers each seat's pass as it comes, and after
 * the last one moves them all to the next seats. The exchanging flag then stays set until
 * FinishExchange sorts the hand, called by the animation or by ClearTurnGraphics, whichever is
 * first.
 */
#include "games/hearts/table/hearts_graphics.h"

#include "games/hearts/rules/hearts_match.h"
#include "games/hearts/rules/hearts_rules.h"
#include "games/hearts/rules/legality.h"
#include "games/hearts/rules/points.h"
#include "rooms/logic_controller.h"
#include "rooms/seat_map.h"
#include "table/pieces/animated_horizontal_group.h"
#include "table/table_host.h"

namespace tavlo::hearts {

namespace {

constexpr double exchangeTime = 1;
constexpr double exchangeDelay = 2;

const HeartsMatch& AsHearts(const Match& match) { return dynamic_cast<const HeartsMatch&>(match); }

QStringList RowOf(const HeartsMatch& match, std::size_t hand) {
    // A hand beyond the end of queenEaters has no recorded taker yet, so it reads currQueenEater.
    const Seat queenEater = hand < match.queenEaters.size() ? match.queenEaters[hand] : match.currQueenEater;
    QStringList cells;
    for (const Seat seat : allSeats)
        cells << QString::number(match.rounds[seat][hand]) + (seat == queenEater ? " ♠Q" : "");
    return cells;
}

}  // namespace

HeartsGraphics::HeartsGraphics(const TableContext& context) : TrickTable(context, false) {}

void HeartsGraphics::InitializeGraphics() {
    AddPanels("Tavlo/Games/Hearts/HeartsPanels.qml", {{"passing", QVariant::fromValue(&passing)},
                                                      {"points", QVariant::fromValue(&heartCounts)},
                                                      {"classic", ClassicFace(context)}});
    connect(&passing, &Passing::confirmed, this, &HeartsGraphics::SendPass);
    connect(&heartCounts, &Counters::tapped, this, [this] { context.host.NavigateTo("Scores"); });
}

void HeartsGraphics::ClearGraphics(bool anim, bool forceClear) {
    TrickTable::ClearGraphics(anim, forceClear);
    for (const Seat seat : allSeats) DestroyPieces(At("melds", seat), anim);
    // Forget drops the choice and hides the panel but leaves the prompt as it was, hence the
    // separate call.
    passing.Forget();
    passing.Prompt(false);
    heartCounts.SetShown(false);
}

void HeartsGraphics::ClearTurnGraphics() {
    passing.ShowMeld(false);
    // The leader need not wait for the exchange to end.
    FinishExchange();
}

double HeartsGraphics::GetDelay(const QString& act) const {
    // Only the pass that ends the bidding gets exchangeDelay, which is twice the second that
    // AnimateBid waits before it sorts.
    return act == "bid" && Shown() && Shown()->BiddingOver() ? exchangeDelay : TrickTable::GetDelay(act);
}

bool HeartsGraphics::GetAllowed() const { return TrickTable::GetAllowed() && context.host.TopPanel() == "HUD"; }

void HeartsGraphics::OnReset(const TrickMatch& match) {
    for (const Seat seat : allSeats) {
        for (const Card card : AsHearts(match).heartsEaten[seat]) cards.Make(card.Id(), true, At("melds", seat));
    }
    heartCounts.Set(PointsOnScreen(match));
    // After a reset during the passing, the counters stay hidden until FinishExchange shows them.
    heartCounts.SetShown(match.BiddingOver());
    PromptFor(match);
    ShadeHand();
}

void HeartsGraphics::OnDealing(const TrickMatch& match) {
    heartCounts.CountTo(PointsOnScreen(match));
    status.ShowHand(match, {"Final Hand", "الشوتة الاخيرة"});
}

void HeartsGraphics::PromptFor(const TrickMatch& match) {
    passing.Prompt(!match.BiddingOver() && match.turn == context.seats.GetRealIndex());
}

void HeartsGraphics::OnTapWhileBidding(Card card) {
    if (!passing.Prompting()) return;
    passing.Toggle(card);
    // The marks are read back from the model after the tap, so a fifth card, which Toggle refuses,
    // gets none.
    MarkSelected([this](Card held) { return passing.IsChosen(held); });
}

void HeartsGraphics::MarkSelected(const std::function<bool(Card)>& isSelected) {
    for (CardItem* card : CardsIn(ViewersHand())) {
        // Each card of the viewer's hand is set either way, so a new choice also clears the old
        // marks.
        for (const char* mark : {"shaded", "raised"}) Node(card).Set(mark, isSelected(Card(card->id())));
    }
}

void HeartsGraphics::SendPass() {
    const std::optional<Dees> dees = passing.Chosen();
    // These tests come before the panel is hidden, so a refused confirmation leaves the panel and
    // the choice as they were.
    if (!dees || !GetAllowed() || Live()->BiddingOver()) return;
    passing.ShowMeld(false);
    context.logic.CheckEndOfRound(SelectDees({Live()->turn, *dees}));
}

Routine HeartsGraphics::AnimateBid(ShownTricks match) {
    PromptFor(*match);
    if (!match->BiddingOver()) {
        GatherPass(AsHearts(*match));
        co_return;
    }
    ExchangePasses(AsHearts(*match));
    // ClearTurnGraphics may finish the exchange during this wait; the call below then does
    // nothing.
    co_await WaitSeconds(exchangeTime);
    FinishExchange();
}

void HeartsGraphics::GatherPass(const HeartsMatch& match) {
    // The turn has already moved on, so the passer is the seat before it.
    const Seat passer = match.PrevTurn();
    const Dees& dees = match.playersDees.at(passer);
    const Node hand = HandOf(passer);
    // Each card goes in front of the one before, so the four end up first in the hand, in reverse
    // order.
    for (const Card card : dees) cards.Pick(hand, card.Id()).SetAsFirstSibling();
    hand.Component<AnimatedHorizontalGroup>()->OnChildrenUpdated();
    // After a time-out these are not the cards that the player was choosing.
    if (IsViewer(passer)) MarkSelected([&](Card card) { return std::ranges::count(dees, card) > 0; });
}

void HeartsGraphics::ExchangePasses(const HeartsMatch& match) {
    // Marks reach only cards in the viewer's hand, so they are cleared before the passed cards
    // leave it.
    MarkSelected([](Card) { return false; });
    for (const auto& [passer, dees] : match.playersDees) {
        const Seat receiver = passer.Next();
        for (const Card card : dees)
            MoveCard(cards.Pick(HandOf(passer), card.Id()), HandOf(receiver), IsViewer(receiver));
    }
    exchanging = true;
}

void HeartsGraphics::FinishExchange() {
    // The flag is cleared as it is read, so the counters and the sorting come once per exchange,
    // however often this is called.
    if (!std::exchange(exchanging, false)) return;
    heartCounts.SetShown(true);
    SortCardsGraphically();
}

void HeartsGraphics::OnCardPlayed(const TrickMatch& match) { heartCounts.Set(PointsOnScreen(match)); }

QList<int> HeartsGraphics::PointsOnScreen(const TrickMatch& match) const {
    QList<int> points(seatCount);
    // Points are kept by seat but shown by place on screen; FixTurn turns one into the other.
    for (const Seat seat : allSeats) points[context.seats.FixTurn(seat)] = AsHearts(match).heartCounts[seat];
    return points;
}

bool HeartsGraphics::CanPlay(const TrickMatch& match, Card card) const {
    // Unqualified, the name would find this member and not the free function.
    return hearts::CanPlay(AsHearts(match), card);
}

bool HeartsGraphics::IsSlap(const TrickMatch& match) const {
    return AsHearts(match).heartsJustBroken || match.update == queenOfSpades;
}

void HeartsGraphics::Take(CardItem& card, Seat winner) {
    // Cards without a penalty go the base table's way; a penalty card joins the winner's pile,
    // which ClearGraphics empties.
    if (!IsPenalty(Card(card.id()))) return TrickTable::Take(card, winner);
    Node(&card).SetParent(At("melds", winner));
}

ScoreFormat HeartsGraphics::GetScoreFormat(const Match* live) const {
    ScoreFormat format{.limit = Text{"Max score: %1", "حد الاسكور: %1"}.Arg(live ? AsHearts(*live).maxScore : 0)};
    for (const Seat seat : allSeats) format.columns.push_back({seat});
    return format;
}

ScoreSheet HeartsGraphics::GetScoreSheet(const Match& shown) const {
    ScoreSheet sheet{.totals = shown.scores};
    // Seat 0's list sets the number of rows, so the other seats need at least as many entries.
    for (std::size_t hand = 0; hand < shown.rounds[0].size(); ++hand)
        sheet.rows.push_back(RowOf(AsHearts(shown), hand));
    return sheet;
}

MatchOutcome HeartsGraphics::GetOutcome(const Match& finished) const {
    const HeartsRules rules;
    MatchOutcome outcome;
    for (const Seat seat : allSeats)
        outcome.standings.push_back({{seat}, finished.scores[seat.Index()], rules.HasWon(seat, finished)});
    if (rules.IsSaimah(finished)) outcome.special = Text{"Heartless!", "تهديفة!"};
    return outcome;
}

}  // namespace tavlo::hearts
