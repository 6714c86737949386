/*
 * Packs the next first seat and the points of each seat into one integer, and reads them back by
 * the same layout.
 */
#include "games/zamrok/rules/summary.h"

#include <algorithm>

#include "games/zamrok/rules/bit_field.h"

namespace tavlo::zamrok {
namespace {

constexpr BitField firstTurnField{0, 2};
constexpr PerSeat<BitField> pointsFields{{{{29, 9}, {20, 9}, {11, 9}, {2, 9}}}};
// Makes room for small negative points in fields that start at 0: -3 travels as 2.
constexpr int pointsBias = 5;

}  // namespace

Summary Summary::Unpack(qint64 packed) {
    Summary summary{Seat(firstTurnField.Read(packed))};
    for (const Seat seat : allSeats) summary.points[seat] = pointsFields[seat].Read(packed) - pointsBias;
    return summary;
}

qint64 Summary::Pack() const {
    qint64 packed = firstTurnField(nextFirstTurn.Index());
    for (const Seat seat : allSeats) {
        const BitField field = pointsFields[seat];
        // 600 points would be stored as 605, are held at 511 and come back as 506.
        packed |= field(std::clamp(points[seat] + pointsBias, 0, field.Max()));
    }
    return packed;
}

}  // namespace tavlo::zamrok
