#include "games/hearts/rules/points.h"

#include <algorithm>
#include <numeric>

namespace tavlo::hearts {

namespace {

// Indexed by the number of seats that took no point. Each seat that took some loses them, less the rebate.
struct Payout {
    int clean;
    int rebate;
};
constexpr std::array<Payout, seatCount> payouts{{{0, 5}, {20, 0}, {10, 0}, {6, 2}}};

}  // namespace

PerSeat<int> GetScores(const PerSeat<int>& points) {
    PerSeat<int> scores{};
    if (std::reduce(points.begin(), points.end()) != pointsPerHand) return scores;

    const Payout& payout = payouts[std::ranges::count(points, 0)];
    for (const Seat seat : allSeats) scores[seat] = points[seat] == 0 ? payout.clean : payout.rebate - points[seat];
    return scores;
}

}  // namespace tavlo::hearts
