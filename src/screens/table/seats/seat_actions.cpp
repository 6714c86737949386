/*
 * Turns taps on the seat tags, wired up in the constructor, into room requests, dialogs or an
 * opened profile. Taps arrive as screen positions, and UnFixTurn gives the seat that the room
 * knows. The viewing state lives in the shared TableState: `perspective` is the followed seat,
 * `commDisabled` bars sitting down, and `mySeat` ties the viewer to one seat while the room runs.
 */
#include "screens/table/seats/seat_actions.h"

#include "core/banners.h"
#include "rooms/room_controller.h"
#include "screens/shared/dialogs/dialogs.h"
#include "screens/shared/refusal.h"
#include "screens/table/room/table_profile.h"
#include "screens/table/screen_context.h"
#include "screens/table/tags/player_tags.h"

namespace tavlo {

SeatActions::SeatActions(const ScreenContext& context, PlayerTags& tags, TableProfile& profile)
    : context(context), tags(tags), profile(profile) {
    connect(&tags, &PlayerTags::tagTapped, this, &SeatActions::ShowUserProfile);
    connect(&tags, &PlayerTags::spectateTapped, this, &SeatActions::SpectateSeat);
    connect(&tags, &PlayerTags::unsitTapped, this, &SeatActions::StandUp);
}

void SeatActions::ShowUserProfile(int position) {
    TableState& state = context.state;
    if (!state.room || !state.match) return;
    const Seat seat = context.rooms.seats.UnFixTurn(position);
    const QString own = context.rooms.seats.ViewerId();
    const UserPtr& occupant = state.room->Holder(seat);
    // A tap on the viewer's own seat does nothing.
    if (occupant && occupant->id == own) return;

    if (tags.GetCanSit(seat)) {
        // Once spectating has set `commDisabled`, going back to the default view does not clear
        // it. The banner therefore asks to stop spectating while a seat is followed, and speaks of
        // the next round after that.
        if (state.commDisabled) {
            context.banners.ShowBanner(
                state.perspective.IsValid()
                    ? Text{"Disable spectating to be allowed to sit", "اوقف المشاهدة لتتمكن من الجلوس"}
                    : Text{"You'll be allowed to sit next round", "ستتمكن من الجلوس في الجولة القادمة"});
            return;
        }
        // From here GetCanSit refuses the other seats until PlayerTags::Draw finds the room no
        // longer running and resets this.
        if (state.room->Running()) state.mySeat = seat;
        context.rooms.management.UpdateSeat(
            seat, own,
            RefusalBanner(this, context.banners, {"You can't sit in this seat", "لا يمكنك الجلوس في هذا المقعد"}));
        return;
    }
    const UserPtr& reserved = state.room->reservations[seat];
    if ((!occupant || occupant->isRobot) && !reserved) return;
    // An occupant goes before a reservation, so the reserved user's profile opens only when nobody
    // holds the seat.
    const UserPtr& shown = occupant ? occupant : reserved;
    if (!shown->isRobot) OpenProfile(shown->id);
}

void SeatActions::OpenProfile(const QString& userId) { profile.Open(userId); }

void SeatActions::SpectateSeat(int position) {
    TableState& state = context.state;
    if (!state.room) return;
    if (position < 0) {
        if (!state.isWatching)
            context.banners.ShowBanner({"You will be allowed to sit and communicate next round",
                                        "سيسمح لك بالجلوس و التواصل في الشوتة القادمة"});
        return SetPerspective(Seat::None());
    }
    const Seat seat = context.rooms.seats.UnFixTurn(position);
    // Confirmation is asked once: with `commDisabled` already set, or in watching mode, the view
    // switches directly.
    if (state.commDisabled || state.isWatching) return SetPerspective(seat);
    // The callback captures the seat, not the screen position, so a table that turns while the
    // dialog is open cannot change which seat is followed.
    context.dialogs.confirmation.ShowConfirmation({"Do you want to spectate this seat?", "هل تريد مشاهدة المقعد؟"},
                                                  [this, seat] {
                                                      context.state.commDisabled = true;
                                                      SetPerspective(seat);
                                                  });
}

void SeatActions::SetPerspective(Seat seat) {
    context.state.perspective = seat;
    emit perspectiveChanged();
}

void SeatActions::StandUp() {
    // Room and seat are looked up again on confirmation, since either may have gone while the
    // dialog was open.
    context.dialogs.confirmation.ShowConfirmation({"Do you want to leave your seat?", "هل تريد مغادرة مقعدك؟"}, [this] {
        if (!context.state.room) return;
        const Seat own = context.rooms.seats.GetRealIndex();
        if (!own.IsValid()) return;
        context.rooms.management.UpdateSeat(own, freeSeat);
        emit stoodUp();
    });
}

void SeatActions::RemoveFromTable(int position) {
    if (!context.state.room) return;
    // Withdraws all remove buttons before the request goes out; they return with a later call that
    // passes false.
    ConfigRemoveButtons(true);
    context.rooms.management.UpdateSeat(
        context.rooms.seats.UnFixTurn(position), freeSeat,
        RefusalBanner(this, context.banners, {"This seat can't be freed now", "لا يمكن إخلاء هذا المقعد الآن"}));
}

// A seat's occupant who is no member of the room is a robot or somebody who has left.
void SeatActions::ConfigRemoveButtons(bool forceDisable) {
    const RoomPtr room = context.state.room;
    for (const Seat seat : allSeats) {
        const UserPtr& occupant = room ? room->Holder(seat) : nullptr;
        const bool absent = occupant && !room->FindUser(occupant->id);
        // The loop runs over the room's seats, but the list is indexed by screen position, hence
        // FixTurn.
        removable[context.rooms.seats.FixTurn(seat)] =
            !forceDisable && room && (absent || room->reservations[seat] != nullptr);
    }
    emit changed();
}

}  // namespace tavlo
