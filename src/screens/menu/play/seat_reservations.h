#pragma once

#include "core/seat.h"

#include <QString>

namespace tavlo {

class AccountState;
class Prefs;

// Who is to sit where at the next hosted table. A seat holds "", the player's id, "robot" or whatever was typed, and
// each is mirrored in the preference "players_" + its number.
class SeatReservations {
public:
    SeatReservations(PerSeat<QString>& players, Prefs& prefs, const AccountState& account)
        : players(players), prefs(prefs), account(account) {}

    const QString& At(Seat seat) const { return players[seat]; }
    bool IsMine(Seat seat) const;
    bool AnyReserved() const;
    bool IsSeated() const;
    bool MayAddRobot() const;

    void Set(Seat seat, const QString& value);
    // The player takes that seat, and the others are opened.
    void SeatAlone(Seat seat);
    void ClearReservations();
    // Keeps the player's choice if it is the only reservation and the table has that seat; else starts afresh.
    void FixSeatReservation(int playerCountCode);
    // Leaves only what a room can be made with: the player once at most, and the robots that they may seat.
    // A typed text stands for the player.
    PerSeat<QString> Settle();

private:
    PerSeat<QString>& players;
    Prefs& prefs;
    const AccountState& account;
};

// Code 0 is two players face to face, 1 is three, and any other is four.
bool TableHasSeat(int playerCountCode, Seat seat);

}  // namespace tavlo
