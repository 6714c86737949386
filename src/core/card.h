#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>

namespace tavlo {

enum class Suit { Clubs, Diamonds, Spades, Hearts };
enum class Rank { Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

inline constexpr int suitCount = 4;
inline constexpr int cardsPerSuit = 13;
inline constexpr int cardsPerDeck = suitCount * cardsPerSuit;
inline constexpr Suit allSuits[] = {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts};

constexpr bool IsRed(Suit suit) { return suit == Suit::Diamonds || suit == Suit::Hearts; }

// A card of the French deck, or none (-1). Its id is suit x 13 + rank, the ace being rank 0.
class Card {
public:
    constexpr Card() = default;
    constexpr explicit Card(int id) : id(id) {}
    constexpr Card(Suit suit, Rank rank) : id(static_cast<int>(suit) * cardsPerSuit + static_cast<int>(rank)) {}
    static constexpr Card None() { return {}; }
    // For ids that another player wrote: throws unless the id is one of the 52.
    static Card Decode(qint64 id);

    constexpr int Id() const { return id; }
    constexpr bool IsValid() const { return id >= 0 && id < cardsPerDeck; }
    constexpr Suit GetSuit() const { return static_cast<Suit>(id / cardsPerSuit); }
    constexpr Rank GetRank() const { return static_cast<Rank>(id % cardsPerSuit); }
    // The strength in a trick: 1 for the two, up to 13 for the ace.
    constexpr int GetNumber() const { return GetRank() == Rank::Ace ? cardsPerSuit : id % cardsPerSuit; }
    constexpr bool IsRed() const { return tavlo::IsRed(GetSuit()); }

    constexpr auto operator<=>(const Card&) const = default;

private:
    int id = -1;
};

// "♣", "♦", "♠" or "♥"; "_" for a number that is no suit.
QString GetSymbol(Suit suit);
// "A", "2" to "9", "T", "J", "Q" or "K".
QString GetRankLetter(Rank rank);
// The rank as a card's face shows it: the ten is "10".
QString GetRankLabel(Rank rank);
// The suit's symbol and the rank's letter: "♠Q".
QString GetCardName(Card card);
// Reads the letter form, "SQ". An unknown suit letter stands for clubs; an unknown rank throws.
Card CardIdFromName(QStringView name);

}  // namespace tavlo
