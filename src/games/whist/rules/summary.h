#pragma once

#include <QtGlobal>

#include "core/seat.h"

namespace tavlo::whist {

inline constexpr int teamCount = 2;
using PerTeam = std::array<int, teamCount>;

// What the node keeps of a finished hand. From the lowest bit: the next first caller (2 bits), then team 1's and
// team 0's score, each plus 15 (5 bits).
struct Summary {
    Seat nextFirstTurn;
    PerTeam scores;

    static Summary Unpack(qint64 packed);
    qint64 Pack() const;
};

}  // namespace tavlo::whist
