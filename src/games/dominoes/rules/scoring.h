#pragma once

#include "core/seat.h"

#include <span>

namespace tavlo::dominoes {

class DominoesMatch;

// The totals of the sides at a table: two teams, or each seat for itself.
class Standings {
public:
    Standings(std::span<const int> seatTotals, bool teams);

    int Of(Seat seat) const { return sides[teams ? seat.Team() : seat.Index()]; }
    int Best() const;
    bool TiedAtTheTop() const;
    int SidesWithPoints() const;

private:
    bool teams;
    PerSeat<int> sides{};
};

// The points of the match's current hand, capped at what a summary can hold.
PerSeat<int> ScoreHand(const DominoesMatch& match);

}  // namespace tavlo::dominoes
