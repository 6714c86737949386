#pragma once

#include "core/seat.h"
#include "rooms/rooms_context.h"

namespace tavlo {

class TableState;

// Which seat the table is drawn from, and so where each seat lies on screen: 0 bottom, 1 right, 2 top, 3 left.
class SeatMap {
public:
    SeatMap(const RoomsContext& context, const TableState& state) : context(context), state(state) {}

    // The id that the player sits under. Offline nobody needs to be signed in, and the first seat is the player's.
    QString ViewerId() const;
    // The player's own seat; none for a spectator and in playback.
    Seat GetRealIndex() const;
    // The seat that the player held in the latest match; none for a spectator.
    Seat PlayedSeat() const;
    // The same, with the first seat standing in for a spectator.
    Seat GetCachedIndex() const;
    // The seat the table is drawn from. A finished match has no seats left, so the last one held stands in.
    Seat GetGraphicalIndex() const;

    int FixTurn(Seat who) const;
    Seat UnFixTurn(int position) const;
    // The seat at a position of any table drawn from `origin`, such as a stored match drawn from the player's seat.
    static Seat UnFixTurn(Seat origin, int position, bool clockWise);

private:
    Seat Origin() const;

    RoomsContext context;
    const TableState& state;
};

}  // namespace tavlo
