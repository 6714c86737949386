/*
 * Decides which empty seats offer a menu, fills that menu and sends the choice made in it.
 * ConfigSugg refreshes the offers from the room, OnSugg opens or closes one menu, and SelectPlayer
 * closes it and requests the seat. A single `menuPosition` means at most one menu is open.
 */
#include "screens/table/seats/seat_suggestions.h"

#include "core/account_state.h"
#include "rooms/room_controller.h"
#include "screens/shared/refusal.h"
#include "screens/table/screen_context.h"

namespace tavlo {

SeatSuggestions::SeatSuggestions(const ScreenContext& context) : context(context) {}

void SeatSuggestions::ConfigSugg(bool forceDisable) {
    const RoomPtr room = context.state.room;
    const auto me = context.account.myAccount();
    // False without a room, which is also what keeps the loop below from dereferencing a null one.
    const bool open =
        room && !room->IsTournament() && ((me && me->admin) || room->settings.seatingPermissions == Seating::Unlisted);
    for (const Seat seat : allSeats) {
        suggestible[context.rooms.seats.FixTurn(seat)] =
            !forceDisable && open && !room->Holder(seat) && !room->reservations[seat];
    }
    // A seat that somebody has taken needs its menu no more.
    if (menuPosition >= 0 && !suggestible[menuPosition]) menuPosition = -1;
    emit changed();
}

void SeatSuggestions::OnSugg(int position) {
    const RoomPtr room = context.state.room;
    if (!room) return;
    // Read before HideSugg resets the position to -1; this is how a second tap on the same seat
    // closes its menu.
    const bool wasOpen = menuPosition == position;
    HideSugg();
    if (wasOpen) return;

    const QString own = context.rooms.seats.ViewerId();
    const auto me = context.account.myAccount();
    const int robots =
        static_cast<int>(std::ranges::count_if(room->seats, [](const UserPtr& user) { return user && user->isRobot; }));
    menuPosition = position;
    offerMe = !tavlo::SeatOf(room->seats, own).IsValid();
    // The limit is 0 for anyone but an administrator, and no count is below 0, so only
    // administrators are offered a robot.
    offerRobot = robots < (me && me->admin ? seatCount : 0);
    std::vector<CandidateRow> next;
    for (const UserPtr& user : room->users) {
        // The viewer is left out here because `offerMe` covers them.
        if (user->id != own && !tavlo::SeatOf(room->seats, user->id).IsValid())
            next.push_back({user->id, user->handle});
    }
    candidates.SetRows(std::move(next));
    emit changed();
}

void SeatSuggestions::HideSugg() {
    menuPosition = -1;
    emit changed();
}

void SeatSuggestions::SelectPlayer(const QString& userId, int position) {
    if (!context.state.room) return;
    HideSugg();
    // Withdraws every seat's offer before the request is sent.
    ConfigSugg(true);
    const Seat seat = context.rooms.seats.UnFixTurn(position);
    context.rooms.management.UpdateSeat(
        seat, userId,
        RefusalBanner(this, context.banners, {"This seat can't be filled now", "لا يمكن ملء هذا المقعد الآن"}));
    emit playerSeated(userId, seat);
}

void SeatSuggestions::SelectMe(int position) { SelectPlayer(context.rooms.seats.ViewerId(), position); }

}  // namespace tavlo
