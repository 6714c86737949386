#pragma once

#include <functional>

#include "platform/base/routine.h"
#include "platform/engine/node.h"

namespace tavlo {

// Calls `step` with the share of the duration that has passed: at once, in every frame, and last with exactly 1.
Routine Tween(double seconds, std::function<void(double progress)> step);

// Moves the node to a local position, in a straight line and at an even pace.
Routine MoveTo(Node node, QPointF target, double seconds);

}  // namespace tavlo
