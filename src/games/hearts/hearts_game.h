/*
 * Declares the factory that bundles the parts of Hearts.
 */
#pragma once

#include "table/game.h"

namespace tavlo::hearts {

Game MakeGame(const GameRules& rules, const Settings& settings);

}  // namespace tavlo::hearts
