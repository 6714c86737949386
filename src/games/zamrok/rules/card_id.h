#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/card.h"

namespace tavlo::zamrok {

// A plain card (0 to 51), a joker that stands for a card in a meld (that card + 100), or a free joker (200).
class CardId {
public:
    static constexpr int ace = static_cast<int>(Rank::Ace);
    // The width of a card in a deal and in a discard.
    static constexpr int shortBits = 6;

    constexpr CardId() = default;
    constexpr explicit CardId(int id) : id(static_cast<std::uint8_t>(id)) {}
    static constexpr CardId Of(int suit, int rank) { return CardId(suit * cardsPerSuit + rank); }
    static constexpr CardId FreeJoker() { return CardId(freeJokerId); }

    // For ids that another player wrote: each throws for one that cannot occur in that place.
    static CardId DecodeHeld(int id);
    static CardId DecodeMelded(int id);
    static CardId DecodeShort(int code);

    constexpr int Id() const { return id; }
    constexpr int ShortCode() const { return IsFreeJoker() ? shortJokerCode : id; }

    constexpr bool IsPlain() const { return id < placedJokerBase; }
    constexpr bool IsFreeJoker() const { return id == freeJokerId; }
    constexpr bool IsPlacedJoker() const { return !IsPlain() && !IsFreeJoker(); }

    // The card that this is or stands for. A free joker stands for none, and reads as the ace of clubs.
    constexpr CardId Plain() const { return CardId(id % placedJokerBase); }
    constexpr Card ToCard() const { return Card(Plain().id); }
    constexpr int SuitIndex() const { return Plain().id / cardsPerSuit; }
    constexpr int RankIndex() const { return Plain().id % cardsPerSuit; }

    // The joker that stands for this card.
    constexpr CardId AsJoker() const { return CardId(Plain().id + placedJokerBase); }
    // What a meld's entry is in a hand.
    constexpr CardId AsHeld() const { return IsPlain() ? *this : FreeJoker(); }

    constexpr int MeldPoints() const { return RankIndex() == ace ? topPoints : std::min(RankIndex() + 1, topPoints); }

    constexpr auto operator<=>(const CardId&) const = default;

private:
    static constexpr int placedJokerBase = 100;
    static constexpr int freeJokerId = 200;
    static constexpr int shortJokerCode = 53;
    static constexpr int topPoints = 10;

    std::uint8_t id = 0;
};

using Cards = std::vector<CardId>;

inline bool Holds(const Cards& cards, CardId card) { return std::ranges::find(cards, card) != cards.end(); }

// Removes the first such card, and says whether there was one.
bool RemoveOne(Cards& cards, CardId card);

// What a card left in the hand costs.
int GetCardValue(CardId card);

// "♣A"; a joker that stands for it is "♧A", and a free one "♛J".
QString GetCardName(CardId card);

// For log lines.
QString ShowContents(const Cards& cards);
QString ShowContentsExtended(const std::vector<Cards>& groups);

}  // namespace tavlo::zamrok
