/*
 * Judges single cards for the seat on turn, with a stricter rule for the card that opens the hand.
 */
#include "games/hearts/rules/legality.h"

#include "games/hearts/rules/hearts_match.h"
#include "games/hearts/rules/points.h"

namespace tavlo::hearts {

bool CanOpenWith(Card card, const Cards& hand) {
    if (IsHeart(card)) return std::ranges::all_of(hand, IsHeart);
    return card.GetSuit() != Suit::Spades || !(HasColor(hand, Suit::Clubs) || HasColor(hand, Suit::Diamonds));
}

bool CanPlay(const HeartsMatch& match, Card card) {
    const Cards& hand = match.cards[match.turn];
    // An empty table and a full hand occur together just once in a hand, before its first card.
    const bool opening = match.middles.empty() && std::ssize(hand) == cardsPerHand;
    return opening ? CanOpenWith(card, hand) : IsPlayable(card, hand, match.middles);
}

}  // namespace tavlo::hearts
