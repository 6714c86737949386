/*
 * Declares the function that assembles Whist as a Game.
 */
#pragma once

#include "table/game.h"

namespace tavlo::whist {

Game MakeGame(const GameRules& rules, const Settings& settings);

}  // namespace tavlo::whist
