#pragma once

#include "core/tricks/trick_actions.h"

namespace tavlo::hearts {

// Every seat holds a two, a three or a four to duck with, and none is loaded with high cards.
bool Validate(const DealOrder& order);
Action DealHand(Random& random);

}  // namespace tavlo::hearts
