#include "screens/table/room/seat_history.h"

#include "rooms/table_state.h"
#include "screens/table/room/room_news.h"

namespace tavlo {
namespace {

ValueMap Entry(const SeatedUsers& seats) {
    ValueMap entry;
    for (const Seat seat : allSeats) {
        Value& stored = entry[QString::number(seat.Index())];
        if (!seats[seat]) continue;
        ValueMap user = seats[seat]->ShortDict();
        user["i"] = seats[seat]->id;
        stored = std::move(user);
    }
    return entry;
}

}  // namespace

void SeatHistory::Note() {
    if (!state.room || !state.match || state.isWatching) return;
    // One who has gone out of the room still holds his seat, and a replay shows him there until he is taken off it.
    SeatedUsers seats;
    for (const Seat seat : allSeats) seats[seat] = state.room->Holder(seat);
    if (std::exchange(hand, state.match->h) != state.match->h)
        state.seatUpdateHistory = {{"0", Entry(seats)}};
    else if (!std::ranges::equal(seats, noted, SameUser))
        state.seatUpdateHistory[QString::number(state.match->a)] = Entry(seats);
    noted = seats;
}

}  // namespace tavlo
