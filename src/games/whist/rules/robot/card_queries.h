#pragma once

#include "core/tricks/trick.h"

// What the robot asks about hands. A query that finds no card gives Card::None().
namespace tavlo::whist {

Card BestOfColor(const Cards& hand, Suit suit);
Card MinOfColor(const Cards& hand, Suit suit);
// Trumps come last; of equal cards, the first in the hand.
Card MinCardInHand(const Cards& hand, Suit trump);
// The cheapest card of the suit that is worth more than `value`; with a void in the suit, the cheapest such trump.
Card MinCardAbove(const Cards& hand, Suit suit, Suit trump, int value);

// The top cards of a suit among those that somebody still holds.
Card BestOfColorAllWithout(const Hands& hands, Suit suit, const Cards& exclusions);
Card BestOfColorAll(const Hands& hands, Suit suit);
Card NextBestOfColorAll(const Hands& hands, Suit suit);
// The best `count` of them, best first, filled up with Card::None().
Cards TopOfColorAll(const Hands& hands, Suit suit, int count);

// The cards of a suit that a seat and its partner hold between them.
Cards PairHolding(const Hands& hands, Seat seat, Suit suit);
// The sure tricks of a holding in one suit: its unbroken run from the ace down.
int GetAssuredEats(const Cards& holding);
int GetTotalValue(const Cards& hand, Suit trump);

}  // namespace tavlo::whist
