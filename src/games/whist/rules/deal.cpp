/*
 * Deals a hand of whist; a given order that fails Validate is replaced without an error by a
 * shuffled one that passes.
 */
#include "games/whist/rules/deal.h"

namespace tavlo::whist {

namespace {

constexpr int longestSuit = 7;

bool IsWhite(Card card) { return card.GetRank() >= Rank::Two && card.GetRank() <= Rank::Ten; }

// One card outside two to ten is enough to pass.
bool CheckWhites(DealtHand hand) { return !std::ranges::all_of(hand, IsWhite); }

bool CheckTooManyATO(DealtHand hand) {
    return std::ranges::all_of(
        allSuits, [hand](Suit suit) { return std::ranges::count(hand, suit, &Card::GetSuit) <= longestSuit; });
}

}  // namespace

bool Validate(const DealOrder& order) {
    // IsWholeDeck comes first and ends the test when it fails, so HandOf is given only orders that
    // passed it.
    return IsWholeDeck(order) && std::ranges::all_of(allSeats, [&order](Seat seat) {
               return CheckWhites(HandOf(order, seat)) && CheckTooManyATO(HandOf(order, seat));
           });
}

Action DealHand(Random& random, const std::optional<DealOrder>& order) {
    return EncodeDeal(order && Validate(*order) ? *order : ShuffleUntil(Validate, random));
}

}  // namespace tavlo::whist
