#pragma once

#include <QtGlobal>

#include "core/seat.h"

namespace tavlo::hearts {

// What the node keeps of a finished hand. From the lowest bit: the next first seat (2 bits); the heartless flags
// (1 bit each) and the scores plus 20 (6 bits each), both from seat 3 down to seat 0; a set bit; the queen's taker.
struct Summary {
    Seat nextFirstTurn;
    PerSeat<bool> heartless{};  // the seat took no point
    PerSeat<int> scores{};
    Seat queenEater;  // none when the hand ended before the queen fell

    // Throws when the queen's taker is no seat.
    static Summary Unpack(qint64 packed);
    qint64 Pack() const;
};

}  // namespace tavlo::hearts
