#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/card.h"
#include "core/seat.h"

// Hands and tricks, as every trick-taking game knows them.
namespace tavlo {

using Cards = std::vector<Card>;
using Hands = PerSeat<Cards>;

inline constexpr int cardsPerHand = cardsPerDeck / seatCount;

inline bool Holds(const Cards& hand, Card card) { return std::ranges::find(hand, card) != hand.end(); }
inline bool HasColor(const Cards& hand, Suit suit) {
    return std::ranges::find(hand, suit, &Card::GetSuit) != hand.end();
}
int GetSuitLength(const Cards& hand, Suit suit);
// In the order of the hand.
Cards GetCardsOfColor(const Cards& hand, Suit suit);
// No card of this deal has been played yet.
bool IsFirstInRound(const Hands& hands);

// The duty to follow suit: any card may lead, and another suit needs a void in the led one.
bool IsPlayable(Card card, const Cards& hand, const Cards& trick);

// A card's strength, scaled so that any trump outvalues any other card. No card is worth 0.
int GetValue(Card card, std::optional<Suit> trump);
// The same within a trick, where a card that neither follows nor trumps is worth 0.
int GetValueWithColor(Card card, Suit led, std::optional<Suit> trump);
// The index of the card that takes a trick of at least one card.
int WinningPosition(const Cards& trick, std::optional<Suit> trump);

}  // namespace tavlo
