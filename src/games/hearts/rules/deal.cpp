/*
 * Deals by shuffling until each of the four hands passes the fairness test.
 */
#include "games/hearts/rules/deal.h"

#include "games/hearts/rules/points.h"

namespace tavlo::hearts {

namespace {

// The whole pack weighs 18: 16 aces and court cards, one more for the queen of spades, and the ten
// of hearts.
constexpr int heaviestHand = 7;

bool IsLow(Card card) { return card.GetRank() >= Rank::Two && card.GetRank() <= Rank::Four; }

int Weight(Card card) {
    if (card == queenOfSpades) return 2;
    // The ace needs its own test, as it ranks below the two.
    const bool high = card.GetRank() == Rank::Ace || card.GetRank() >= Rank::Jack;
    return high || card == Card(Suit::Hearts, Rank::Ten) ? 1 : 0;
}

bool IsFair(DealtHand hand) {
    int weight = 0;
    for (const Card card : hand) weight += Weight(card);
    return weight <= heaviestHand && std::ranges::any_of(hand, IsLow);
}

}  // namespace

bool Validate(const DealOrder& order) {
    return std::ranges::all_of(allSeats, [&order](Seat seat) { return IsFair(HandOf(order, seat)); });
}

Action DealHand(Random& random) { return EncodeDeal(ShuffleUntil(Validate, random)); }

}  // namespace tavlo::hearts
