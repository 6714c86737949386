#pragma once

#include "core/seat.h"

namespace tavlo::zamrok {

// A finished hand, as the integer that replaces its actions in the room node.
struct Summary {
    Seat nextFirstTurn{0};
    PerSeat<int> points{};

    static Summary Unpack(qint64 packed);
    // Points are held to what their field can carry, -5 to 506.
    qint64 Pack() const;
};

}  // namespace tavlo::zamrok
