#pragma once

#include "games/dominoes/rules/actions.h"

namespace tavlo::dominoes {

// The robot's choice at every level: its best double to open, later its first tile that fits, the left end first.
// Nothing when no tile fits.
std::optional<Move> GetMove(std::span<const Tile> hand, std::span<const Tile> line);

}  // namespace tavlo::dominoes
