#include "games/dominoes/rules/scoring.h"

#include "games/dominoes/rules/dominoes_match.h"

#include <algorithm>
#include <numeric>

namespace tavlo::dominoes {

namespace {

// The first seat in play that has the least by `measure`.
template <class Measure>
Seat LowestSeat(const DominoesMatch& match, Measure measure) {
    Seat lowest(0);
    for (const Seat seat : allSeats) {
        if (!match.Excluded(seat) && measure(seat) < measure(lowest)) lowest = seat;
    }
    return lowest;
}

Seat HandWinner(const DominoesMatch& match, const PerSeat<int>& pips) {
    if (!match.IsMatchDeadlocked()) return LowestSeat(match, [&](Seat seat) { return match.tiles[seat].size(); });
    if (!match.HasTeams()) return LowestSeat(match, [&](Seat seat) { return pips[seat]; });
    // A team's win of a blocked line is booked to its first seat.
    const Standings teams(pips, true);
    return Seat(teams.Of(Seat(0)) > teams.Of(Seat(1)) ? 1 : 0);
}

}  // namespace

Standings::Standings(std::span<const int> seatTotals, bool teams) : teams(teams) {
    for (const Seat seat : allSeats) sides[teams ? seat.Team() : seat.Index()] += seatTotals[seat.Index()];
}

int Standings::Best() const { return std::ranges::max(sides); }

bool Standings::TiedAtTheTop() const { return std::ranges::count(sides, Best()) > 1; }

int Standings::SidesWithPoints() const {
    return static_cast<int>(std::ranges::count_if(sides, [](int total) { return total > 0; }));
}

PerSeat<int> ScoreHand(const DominoesMatch& match) {
    PerSeat<int> pips{};
    for (const Seat seat : allSeats) pips[seat] = GetTotalValue(match.tiles[seat], match.blankScore);
    const Standings held(pips, match.HasTeams());

    // When the two heaviest sides hold the same nobody scores; between teams only if the line is blocked.
    PerSeat<int> points{};
    if (held.TiedAtTheTop() && (!match.HasTeams() || match.IsMatchDeadlocked())) return points;

    const Seat winner = HandWinner(match, pips);
    const int othersPips = std::accumulate(pips.begin(), pips.end(), 0) - held.Of(winner);
    points[winner] = std::min(othersPips, HandSummary::bitsToAndWith);
    return points;
}

}  // namespace tavlo::dominoes
