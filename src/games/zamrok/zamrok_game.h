/*
 * Gives the rest of the program its single way into Zamrok.
 */
#pragma once

#include "table/game.h"

namespace tavlo::zamrok {

Game MakeGame(const GameRules& rules, const Settings& settings);

}  // namespace tavlo::zamrok
