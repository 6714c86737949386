/*
 * Adds up what a side is worth, from a list kept by seat or from one hand of a match, and builds
 * the sides for play by seat or by team. An invalid seat counts as zero, so a side without a
 * partner needs no case of its own.
 */
#include "games/common/scores/score_sheet.h"

#include "core/match.h"

namespace tavlo {

int Side::Sum(const std::vector<int>& bySeat) const {
    const auto of = [&](Seat who) { return who.IsValid() ? bySeat.at(static_cast<std::size_t>(who.Index())) : 0; };
    return of(seat) + of(partner);
}

int Side::PointsIn(const Match& match, std::size_t hand) const {
    const auto of = [&](Seat who) { return who.IsValid() ? match.rounds[who].at(hand) : 0; };
    return of(seat) + of(partner);
}

std::vector<Side> SeatSides(const Match& match) {
    std::vector<Side> sides;
    for (const Seat seat : allSeats) {
        if (!match.Excluded(seat)) sides.push_back({seat});
    }
    return sides;
}

std::vector<Side> TeamSides() { return {{Seat(0), Seat(2)}, {Seat(1), Seat(3)}}; }

}  // namespace tavlo
