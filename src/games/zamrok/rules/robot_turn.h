#pragma once

#include "core/game_rules.h"
#include "games/zamrok/rules/zamrok_ai.h"

namespace tavlo::zamrok {

// The vote, or the rest of the turn, of the seat on turn. It may take over from a human at any point of a turn.
Turn PlayRobotTurn(const ZamrokMatch& match, Difficulty difficulty, Random& random);

// Ends the turn of a human whose time ran out, laying nothing. One who had not even drawn or voted is flagged inactive.
Turn PenaltyRobot(const ZamrokMatch& match, Random& random);

}  // namespace tavlo::zamrok
