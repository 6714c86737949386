/*
 * Feeds the calling display and turns the player's taps into calls. Offer and Withdraw open and
 * close the buttons, while ShowCalls and HideCalls handle what the seats have called; each emits
 * its signal after the change, so that bound views read the new values.
 */
#include "games/whist/table/calling.h"

#include "games/whist/rules/legality.h"
#include "games/whist/rules/whist_match.h"
#include "platform/base/prefs.h"
#include "rooms/seat_map.h"

namespace tavlo::whist {

namespace {

// The rules allow lower calls, but only robots make them.
constexpr int lowestButton = 7;

}  // namespace

Calling::Calling(const SeatMap& seats, const Prefs& prefs) : seats(seats), prefs(prefs), made(seatCount, noCall) {}

void Calling::ShowCalls(const WhistMatch& match) {
    // Seats that have not called yet must not keep a call from the hand before.
    made.fill(noCall);
    Seat seat = match.firstTurn;
    for (const int call : match.bids) {
        made[seats.FixTurn(seat)] = call;
        seat = seat.Next();
    }
    madeShown = true;
    emit changed();
}

void Calling::HideCalls() {
    madeShown = false;
    emit changed();
}

void Calling::Offer(const WhistMatch& match) {
    offered = {pass};
    for (int call = lowestButton; call <= seekTricks; ++call) {
        if (CanBid(match, call)) offered << call;
    }
    emit offerChanged();
}

void Calling::Withdraw() {
    // Otherwise a first tap left over from this turn would count as confirmed in the next.
    SetPending(noCall);
    offered.clear();
    emit offerChanged();
}

void Calling::BidPlayer(int count) {
    // With confirmation on, tapping 8, 9, 9 only marks 8, then 9, and the third tap sends 9. With
    // it off, the first tap sends the call.
    const bool needsSecondTap = prefs.GetInt("confirm_bid") != 0 && count != lastPressedName;
    SetPending(needsSecondTap ? count : noCall);
    if (!needsSecondTap) emit Called(count);
}

void Calling::SetPending(int call) {
    lastPressedName = call;
    emit pendingChanged();
}

}  // namespace tavlo::whist
