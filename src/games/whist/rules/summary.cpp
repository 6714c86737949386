/*
 * Packs the result of a hand into twelve bits and reads it back with the same shifts and bias.
 */
#include "games/whist/rules/summary.h"

namespace tavlo::whist {

namespace {

constexpr int seatMask = 0b11;
constexpr int scoreMask = 0b11111;
// Makes negative scores fit: five bits then hold -15 to 16.
constexpr int scoreBias = 15;
constexpr PerTeam scoreShifts{7, 2};

}  // namespace

Summary Summary::Unpack(qint64 packed) {
    Summary summary{.nextFirstTurn = Seat(static_cast<int>(packed & seatMask))};
    for (int team = 0; team < teamCount; ++team)
        summary.scores[team] = static_cast<int>(packed >> scoreShifts[team] & scoreMask) - scoreBias;
    return summary;
}

// Next caller 3 with scores 7 and -8 gives 3 + (22 << 7) + (7 << 2) = 2847.
qint64 Summary::Pack() const {
    qint64 packed = nextFirstTurn.Index();
    for (int team = 0; team < teamCount; ++team)
        packed |= ((scores[team] + scoreBias) & scoreMask) << scoreShifts[team];
    return packed;
}

}  // namespace tavlo::whist
