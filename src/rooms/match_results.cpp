/*
 * Builds the node fields that mark a room finished and empty its seats, while excluded seats stay
 * marked as excluded.
 */
#include "rooms/match_results.h"

#include "rooms/room_node.h"

namespace tavlo {

ValueMap FinishFields(const Match& match) {
    ValueMap fields{{"i", nullptr}, {"k", static_cast<int>(RoomLock::Finished)}, {"q", unlistedQuery}};
    for (const Seat seat : allSeats) fields[SeatKey("p", seat)] = match.Excluded(seat) ? excludedSeat : freeSeat;
    return fields;
}

}  // namespace tavlo
