#pragma once

#include "games/whist/rules/robot/position.h"

// Choosing a low card from the suits that are not trump.
namespace tavlo::whist {

// The discard: from the suit with the poorest top cards, unless that gives up a likely winner.
Card BestBosh(const Position& position);
// The lead when nothing better offers: from the suit with the best top cards, or one that is soon void for a ruff.
Card BestReturn(const Position& position);

}  // namespace tavlo::whist
