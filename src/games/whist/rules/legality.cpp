/*
 * Tells which calls and cards are open to the seat on turn, with the same margin rule for a call
 * and for the trump lead that follows it.
 */
#include "games/whist/rules/legality.h"

#include "games/whist/rules/whist_match.h"

namespace tavlo::whist {

namespace {

int ShortestHeldSuit(const Cards& hand) {
    int shortest = cardsPerSuit;
    for (const Suit suit : allSuits) {
        // A suit that is not held cannot be led, so its length of 0 must not count as the
        // shortest.
        if (const int length = GetSuitLength(hand, suit); length > 0) shortest = std::min(shortest, length);
    }
    return shortest;
}

}  // namespace

bool CanBid(const WhistMatch& match, int call) {
    if (call == pass) return true;

    const Calls& earlier = match.bids;
    const int forTrumps = ShortestHeldSuit(match.cards[match.turn]) + TrumpMarginAfter(earlier);
    const int forTheLead = HighestCall(earlier) + (IsLastCaller(earlier) ? 0 : 1);
    return call >= std::max(forTrumps, forTheLead) && call <= CallCeiling(earlier);
}

bool CanPlay(const WhistMatch& match, Card card) {
    const Cards& hand = match.cards[match.turn];
    if (match.trump) return IsPlayable(card, hand, match.middles);

    // Once all four calls are in, match.bids no longer has the three that mark a last caller, so
    // the margin comes from the calls before this seat. With a contract of 8 and a margin of 3,
    // the suit may have up to 5 cards.
    return GetSuitLength(hand, card.GetSuit()) + TrumpMarginAfter(match.CallsBefore(match.turn)) <=
           HighestCall(match.bids);
}

}  // namespace tavlo::whist
