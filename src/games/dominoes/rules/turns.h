#pragma once

#include "core/game_rules.h"
#include "games/dominoes/rules/dominoes_match.h"

namespace tavlo::dominoes {

// Whether the seat on turn may lay this tile at this end.
bool CanLay(const DominoesMatch& match, Move move);
// Whether the seat on turn may hand the opening to its partner: only with four players, once somebody has scored.
bool CanPassOpening(const DominoesMatch& match);

// A human's or a robot's play, followed by the draws and passes that it forces on the next seats.
Turn PlayTurn(const DominoesMatch& match, Move move);

}  // namespace tavlo::dominoes
