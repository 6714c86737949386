#pragma once

#include <QStringList>

#include <vector>

#include "core/seat.h"
#include "core/texts/text.h"

namespace tavlo {

class Match;

// Who shares a score: one seat, or two partners.
struct Side {
    Seat seat;
    Seat partner = {};

    // Its share of values that are kept by seat.
    int Sum(const std::vector<int>& bySeat) const;
    // Its points in one hand, of a match that keeps `rounds` by seat.
    int PointsIn(const Match& match, std::size_t hand) const;
};

// The seats that take part, each for itself.
std::vector<Side> SeatSides(const Match& match);
// Seats 0 and 2, then 1 and 3.
std::vector<Side> TeamSides();

// The frame of the scoreboard.
struct ScoreFormat {
    std::vector<Side> columns;
    Text limit;  // "Score limit: 25"
};

// Its numbers, each list by column.
struct ScoreSheet {
    std::vector<int> totals;
    std::vector<QStringList> rows;  // The hands, oldest first.
    std::vector<bool> out = {};     // Who has been eliminated; empty in a game without that.
};

}  // namespace tavlo
