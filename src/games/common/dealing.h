#pragma once

#include <functional>

#include "core/seat.h"
#include "platform/base/routine.h"
#include "platform/engine/node.h"

namespace tavlo {

struct TableContext;

struct Dealing {
    // AnimatedHorizontalGroups, and how many cards or tiles each is to get.
    PerSeat<Node> hands;
    PerSeat<int> counts;
    // Makes one of a seat's, at the place and scale from which it is to fly.
    std::function<Node(Seat seat, int index)> make;
    QString sound = "Draw";
};

// Deals one to each seat in turn, a round every tenth of a second, with a sound for each of the first seat's.
Routine Deal(const TableContext* context, Dealing dealing);

}  // namespace tavlo
