/*
 * Picks a card by four separate methods, from the plainest to one that reads the next opponent's
 * hand, and one for a penalty. Medium and hard share a shape: follow suit if possible, else throw
 * the cheapest card, and when leading choose between drawing trumps and cashing winners.
 * Card::None() from one choice passes the decision on to the next.
 */
#include "games/whist/rules/calls.h"
#include "games/whist/rules/robot/card_play.h"
#include "games/whist/rules/robot/leads.h"
#include "games/whist/rules/robot/side_suits.h"

namespace tavlo::whist {

namespace {

int OthersTrumps(const Position& p) { return p.OpponentsTrumps() + p.Trumps(p.Partner()); }

// Five trumps against four in the other three hands is enough. Once nobody else holds a trump this
// is false, as there is nothing left to draw.
bool DominatesTrumps(const Position& p) { return OthersTrumps(p) > 0 && p.Trumps(p.Mine()) > OthersTrumps(p); }

Card FollowMedium(const Position& p) {
    const Card best = BestOfColor(p.trick, p.Led());
    return best == p.PlayedBy(p.seat.Partner()) ? p.Lowest(p.Led()) : p.BeatOrDuck(p.ValueInTrick(best));
}

Card FollowHard(const Position& p) {
    const bool lastToPlay = p.PlayedBy(p.seat.Next()).IsValid();
    if (lastToPlay) return FollowMedium(p);

    // The next opponent's best card counts as if it had been played. If the previous seat played a
    // nine and the next holds the queen, a partner's ten is not enough, and the robot puts up the
    // king if it has it.
    const int toBeat =
        std::max(p.ValueInTrick(p.PlayedBy(p.seat.Previous())), p.ValueInTrick(BestOfColor(p.Next(), p.Led())));
    return p.ValueInTrick(p.PlayedBy(p.seat.Partner())) < toBeat ? p.BeatOrDuck(toBeat) : p.Lowest(p.Led());
}

}  // namespace

Card GetMoveEasy(const Position& p) {
    if (IsFirstInRound(p.hands)) return p.Highest(p.trump);
    const auto playable =
        std::ranges::find_if(p.Mine(), [&](Card card) { return IsPlayable(card, p.Mine(), p.trick); });
    return playable == p.Mine().end() ? Card::None() : *playable;
}

Card GetMoveMedium(const Position& p) {
    // MinCardInHand puts trumps last, so a hand that is void in the led suit ruffs only when it
    // has nothing but trumps.
    if (!p.trick.empty()) return HasColor(p.Mine(), p.Led()) ? FollowMedium(p) : MinCardInHand(p.Mine(), p.trump);
    if (IsFirstInRound(p.hands) || DominatesTrumps(p)) return p.Highest(p.trump);
    return FirstOf({CashAnyMaster(p), InFirstSuit([&](Suit suit) { return p.Lowest(suit); })});
}

Card GetMoveHard(const Position& p) {
    if (!p.trick.empty()) return HasColor(p.Mine(), p.Led()) ? FollowHard(p) : MinCardInHand(p.Mine(), p.trump);
    if (IsFirstInRound(p.hands)) return p.HoldsMaster(p.Mine(), p.trump) ? p.Highest(p.trump) : p.Lowest(p.trump);

    const bool holdsSideCards = std::ssize(p.Mine()) - p.Trumps(p.Mine()) >= 2;
    // With two side cards, one trump against one is enough to lead it, though DominatesTrumps says
    // no. A robot without trumps gets Card::None() from Highest and moves on to its masters.
    const bool leadsTrump = DominatesTrumps(p) || (holdsSideCards && OthersTrumps(p) <= 1);
    return FirstOf({leadsTrump ? p.Highest(p.trump) : Card::None(), CashAnyMaster(p), BestReturn(p)});
}

Card GetMovePenalty(const Position& p, int contract) {
    Cards candidates = p.Mine();
    std::erase_if(candidates, [&](Card card) {
        if (!IsFirstInRound(p.hands)) return !IsPlayable(card, p.Mine(), p.trick);
        return GetSuitLength(p.Mine(), card.GetSuit()) + TrumpMargin(false) > contract;
    });
    // std::ranges::max must not be given an empty range.
    if (candidates.empty()) return Card::None();
    // The Id settles ties between cards of equal number, so the order of the hand does not matter.
    return std::ranges::max(candidates, {}, [](Card card) { return std::pair(card.GetNumber(), card.Id()); });
}

}  // namespace tavlo::whist
