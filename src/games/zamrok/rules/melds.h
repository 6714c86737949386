#pragma once

#include "games/zamrok/rules/card_id.h"

#include <span>
#include <vector>

namespace tavlo::zamrok {

// Cards in the order they are shown. On the table every joker stands for a card; a proposal may hold free ones.
using Meld = std::vector<CardId>;
using Melds = std::vector<Meld>;

enum class MeldKind { none, set, run };

// The cards dealt to a seat. It goes out by laying this many, which make four melds at most.
inline constexpr std::size_t handSize = 14;
inline constexpr std::size_t maxMeldsPerSeat = 4;

inline constexpr std::size_t minMeldLength = 3;
inline constexpr std::size_t maxSetLength = suitCount;
inline constexpr std::size_t maxNewMeldLength = 5;
inline constexpr std::size_t maxRunLength = cardsPerSuit;

// A meld is laid under the length limit, and may grow past it once it is on the table.
MeldKind MeldValid(std::span<const CardId> cards, bool lengthLimit);

// Whether `card` extends the meld or takes the place of a joker in it.
bool Fits(const Meld& meld, CardId card);

// Whether a joker in the meld stands for `card`.
bool FreesJoker(const Meld& meld, CardId card);

// What taking a meld back to its committed form gives the hand, and what it costs.
struct TakeBack {
    Cards added;                     // as they lie in the meld
    std::size_t jokersRestored = 0;  // freed this turn, and owed to the meld again
};
TakeBack ChangesSince(const Meld& committed, const Meld& current);

int MeldValue(const Meld& meld);
int MeldValue(const Melds& melds);

}  // namespace tavlo::zamrok
