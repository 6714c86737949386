#pragma once

#include "core/action.h"

namespace tavlo::whist {

class WhistMatch;

// The call or the card of the seat on turn. With `penalty` the seat is that of a human whose time ran out.
Action ChooseAction(const WhistMatch& match, bool penalty);

}  // namespace tavlo::whist
