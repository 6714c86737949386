#pragma once

#include "games/zamrok/rules/melds.h"

namespace tavlo::zamrok {

// Every way to lay the cards, each in display order with its free jokers standing for definite cards: runs from the
// highest placement of the jokers to the lowest, then sets. Throws when a suit has no room for the jokers.
Melds GetCandidates(const Meld& meld);

// The meld once `card` has joined it or replaced its joker. `closest` picks the end of a run that a free joker goes
// to: the one shown last. Throws when a free joker has no place in it.
Meld WithCardAdded(const Meld& meld, CardId card, bool closest);

// The entry by which a meld has changed. Throws when there is none.
CardId Newcomer(const Meld& grown, const Meld& before);

}  // namespace tavlo::zamrok
