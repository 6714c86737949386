/*
 * Packs a hand's result into one integer and reads it back; both directions use the same shift
 * tables, so a changed shift makes values packed earlier read wrongly.
 */
#include "games/hearts/rules/summary.h"

#include "platform/base/value.h"

namespace tavlo::hearts {

namespace {

constexpr int maxNegative = 20;
constexpr int bitSize = 6;
// Six bits hold 0 to 63, so with the offset of 20 a score from -20 to 43 survives the round trip.
constexpr int bitsToAndWith = (1 << bitSize) - 1;

constexpr PerSeat<int> heartlessShifts{5, 4, 3, 2};
constexpr PerSeat<int> scoreShifts{24, 18, 12, 6};
constexpr qint64 markerBit = qint64{1} << 30;
constexpr int queenShift = 31;
constexpr int nobody = seatCount;

}  // namespace

Summary Summary::Unpack(qint64 packed) {
    // The queen's field is the topmost, so stray high bits or a negative value fail the check
    // below.
    const qint64 eater = packed >> queenShift;
    if (eater < 0 || eater > nobody) throw DecodeError(QStringLiteral("seat %1 cannot take the queen").arg(eater));

    Summary summary{.nextFirstTurn = Seat(static_cast<int>(packed & (seatCount - 1))),
                    .queenEater = eater == nobody ? Seat::None() : Seat(static_cast<int>(eater))};
    for (const Seat seat : allSeats) {
        summary.heartless[seat] = packed >> heartlessShifts[seat] & 1;
        summary.scores[seat] = static_cast<int>(packed >> scoreShifts[seat] & bitsToAndWith) - maxNegative;
    }
    return summary;
}

qint64 Summary::Pack() const {
    const qint64 eater = queenEater.IsValid() ? queenEater.Index() : nobody;
    qint64 packed = eater << queenShift | markerBit | nextFirstTurn.Index();
    for (const Seat seat : allSeats) {
        packed |= heartless[seat] << heartlessShifts[seat];
        // A score of 13 at seat 3 is stored as 33 << 6.
        packed |= ((scores[seat] + maxNegative) & bitsToAndWith) << scoreShifts[seat];
    }
    return packed;
}

}  // namespace tavlo::hearts
