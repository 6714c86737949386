#pragma once

#include "games/whist/rules/robot/position.h"

// The robot's styles of play. Each follows suit, and finds no card only when asked to open with a suit that it lacks.
namespace tavlo::whist {

inline constexpr int hardLevel = 1;
// The level at which tables are played.
inline constexpr int masterLevel = 4;

// Hard at level 1, Master from there up to level 4, and Medium at any other.
Card GetMove(const Position& position, int level);

// These look at the led suit only, and never ruff on purpose.
Card GetMoveEasy(const Position& position);
Card GetMoveMedium(const Position& position);
Card GetMoveHard(const Position& position);
// The highest card that it may play; the opening lead comes from a suit short enough for the contract.
Card GetMovePenalty(const Position& position, int contract);

// These weigh what the partner and the opponents can still put on the trick.
Card GetMoveExpert(const Position& position);
Card GetMoveMaster(const Position& position);

}  // namespace tavlo::whist
