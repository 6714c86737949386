#pragma once

#include "games/zamrok/rules/card_id.h"

namespace tavlo::zamrok {

// The preference "sorting". Any other value leaves a hand as it is.
enum class Sorting { bySuit, byRank };

// Jokers first, then from the highest down; aces are high.
Cards OptionSort(Cards cards, Sorting sorting);

// The cards in the player's own order. Those that it does not list follow, as they came.
Cards AffinitySort(Cards cards, const Cards& affinityList);

}  // namespace tavlo::zamrok
