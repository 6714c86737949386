/*
 * Works out which seat belongs to the viewer and converts between seats and screen positions. The
 * live room, the seats cached from the latest match and the spectator's perspective are consulted
 * in turn, with the first seat as the last resort.
 */
#include "rooms/seat_map.h"

#include "core/account_state.h"
#include "core/game_rules.h"
#include "rooms/table_state.h"

namespace tavlo {
namespace {

constexpr Seat firstSeat{0};

// Clockwise play exchanges left and right.
int Handed(int position, bool clockWise) { return clockWise ? (seatCount - position) % seatCount : position; }

}  // namespace

QString SeatMap::ViewerId() const {
    // A sign-in that arrives in the middle of an offline match does not unseat the player.
    if (state.Offline() && state.room && state.room->seats[firstSeat]) return state.room->seats[firstSeat]->id;
    return context.account.GetUserId();
}

Seat SeatMap::GetRealIndex() const {
    if (state.isWatching) return Seat::None();
    // Comes before the look at the room, so without an account the first seat is the answer even
    // when no room is present.
    if (!context.account.myAccount()) return firstSeat;
    return state.room ? SeatOf(state.room->seats, ViewerId()) : Seat::None();
}

Seat SeatMap::PlayedSeat() const { return SeatOf(state.cachedSeats, ViewerId()); }

Seat SeatMap::GetCachedIndex() const {
    const Seat played = PlayedSeat();
    return played.IsValid() ? played : firstSeat;
}

Seat SeatMap::GetGraphicalIndex() const {
    if (state.room && state.room->ClearedByFinish()) return GetCachedIndex();
    const Seat own = GetRealIndex();
    // A spectator sees the table from the chosen perspective, which may itself be none; Origin
    // then falls back to the first seat.
    return own.IsValid() || !state.room ? own : state.perspective;
}

// A seat one step on from the origin lies at 1, on the right. In clockwise play it becomes (4 - 1)
// % 4 = 3, on the left; the remainder keeps the origin itself at 0 rather than 4.
int SeatMap::FixTurn(Seat who) const { return Handed(who.StepsFrom(Origin()), context.rules.ClockWise()); }

Seat SeatMap::UnFixTurn(int position) const { return UnFixTurn(Origin(), position, context.rules.ClockWise()); }

// Handed undoes itself, turning 3 back into 1, so the same call serves both directions.
Seat SeatMap::UnFixTurn(Seat origin, int position, bool clockWise) { return origin.Next(Handed(position, clockWise)); }

Seat SeatMap::Origin() const {
    const Seat drawnFrom = GetGraphicalIndex();
    return drawnFrom.IsValid() ? drawnFrom : firstSeat;
}

}  // namespace tavlo
