#pragma once

#include "core/action.h"
#include "games/dominoes/rules/settings.h"
#include "games/dominoes/rules/tile.h"

namespace tavlo {
class Random;
}

namespace tavlo::dominoes {

// Shuffles until the order passes Validate. Three players play without the double blank.
Action DealHand(PlayerCode players, Random& random);

// A fair deal: no hand has a number more than five times or more than four doubles, and some hand has a double.
bool Validate(std::span<const Tile> order, PlayerCode players);

}  // namespace tavlo::dominoes
