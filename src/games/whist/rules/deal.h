#pragma once

#include "core/tricks/trick_actions.h"

namespace tavlo::whist {

// Every seat holds an ace or a court card, and none holds more than seven cards of a suit.
bool Validate(const DealOrder& order);

// Deals the given order, or a random one when there is none or it is not valid.
Action DealHand(Random& random, const std::optional<DealOrder>& order = std::nullopt);

}  // namespace tavlo::whist
