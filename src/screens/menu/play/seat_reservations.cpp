/*
 * Holds the rules for who may sit where, over a seat array that it shares by reference with its
 * owner. Set is the one place that writes a seat, which keeps the array and the preferences equal.
 * FixSeatReservation resets a plan that no longer fits, and Settle reduces it to what a room
 * accepts.
 */
#include "screens/menu/play/seat_reservations.h"

#include "core/account_state.h"
#include "platform/base/prefs.h"
#include "rooms/room.h"

namespace tavlo {

bool TableHasSeat(int playerCountCode, Seat seat) {
    if (playerCountCode == 0) return seat.Team() == 0;
    return playerCountCode != 1 || seat != Seat(2);
}

bool SeatReservations::IsMine(Seat seat) const { return !At(seat).isEmpty() && At(seat) == account.GetUserId(); }

bool SeatReservations::AnyReserved() const { return std::ranges::count(players, freeSeat) < seatCount; }

bool SeatReservations::IsSeated() const {
    return std::ranges::any_of(allSeats, [this](Seat seat) { return IsMine(seat); });
}

bool SeatReservations::MayAddRobot() const { return std::ranges::count(players, robotSeat) < account.MAX_BOTS(); }

void SeatReservations::Set(Seat seat, const QString& value) {
    players[seat] = value;
    prefs.SetString(QString("players_%1").arg(seat.Index()), value);
}

void SeatReservations::SeatAlone(Seat chosen) {
    for (const Seat seat : allSeats) Set(seat, seat == chosen ? account.GetUserId() : freeSeat);
}

// No seat of the table equals None, so every one is opened.
void SeatReservations::ClearReservations() { SeatAlone(Seat::None()); }

void SeatReservations::FixSeatReservation(int playerCountCode) {
    // A robot or a typed text in any seat also ends the plan. With three players, a player alone
    // in seat 2 is moved to seat 0.
    const bool keep = IsSeated() && std::ranges::all_of(allSeats, [&](Seat seat) {
                          return At(seat).isEmpty() || (IsMine(seat) && TableHasSeat(playerCountCode, seat));
                      });
    if (!keep) SeatAlone(Seat(0));
}

PerSeat<QString> SeatReservations::Settle() {
    // Where no robots are allowed, "robot" is treated like any typed text.
    const auto isRobot = [this](Seat seat) { return At(seat) == robotSeat && account.MAX_BOTS() > 0; };
    const bool seated = IsSeated();
    bool placed = false;
    for (const Seat seat : allSeats) {
        if (At(seat).isEmpty() || isRobot(seat)) continue;
        // A seated player keeps the first seat that is theirs, and typed texts are opened. If they
        // are not seated, the first text becomes their seat: texts in 1 and 3 put them in 1 and
        // open 3.
        const bool takesIt = !placed && (IsMine(seat) || !seated);
        Set(seat, takesIt ? account.GetUserId() : freeSeat);
        placed |= takesIt;
    }
    return players;
}

}  // namespace tavlo
