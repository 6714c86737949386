/*
 * The entry point of dominoes, which returns the whole game as one bundle.
 */
#pragma once

#include "table/game.h"

namespace tavlo::dominoes {

Game MakeGame(const GameRules& rules, const Settings& settings);

}  // namespace tavlo::dominoes
