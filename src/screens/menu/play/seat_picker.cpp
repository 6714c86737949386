/*
 * Turns the reservations into rows for the small table and feeds the player's edits back into
 * them. A typed text is held apart in typing until the edit ends, and only then is it written to
 * its seat. At most one list is open, that of sugg, and closing it also ends the edit. Changes
 * finish in Redraw, which rebuilds the rows and emits changed, so the bound properties are read
 * again.
 */
#include "screens/menu/play/seat_picker.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/game_rules.h"
#include "core/options.h"
#include "core/s.h"
#include "core/texts/translations.h"
#include "rooms/room.h"
#include "screens/menu/shell/menu_context.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {

SeatPicker::SeatPicker(const MenuContext& context)
    : context(context), reservations(context.memory.players, context.prefs, context.account) {
    connect(&context.account, &AccountState::UserIdChanged, this, &SeatPicker::FixSeatReservation);
    connect(&context.account, &AccountState::AccountChanged, this, &SeatPicker::Redraw);
    connect(&context.translations, &Translations::LanguageChanged, this, &SeatPicker::Redraw);
    // Another number of players may remove the seat that the player holds, so the reservations are
    // checked again. A newly picked scoring system seats the player alone at the bottom.
    connect(&context.options, &Options::SettingChanged, this, [this](const QString& setting, bool picked) {
        if (setting == "playerCount") FixSeatReservation();
        if (setting == "scoringSystem" && picked) SelectSeat(0);
    });
}

void SeatPicker::FixSeatReservation() {
    reservations.FixSeatReservation(context.s.GetPlayerCount(context.prefs));
    Redraw();
}

PerSeat<QString> SeatPicker::Settle() {
    // Ends a pending edit first, so that the text still in the field is among the reservations
    // that are settled.
    HideSugg();
    const PerSeat<QString> players = reservations.Settle();
    Redraw();
    return players;
}

void SeatPicker::SelectSeat(int position) {
    // Drops the pending text; otherwise the end of the edit would write it over the new seating.
    typing.reset();
    reservations.SeatAlone(Seat(Turned(position)));
    Redraw();
}

void SeatPicker::ClearReservations() {
    typing.reset();
    reservations.ClearReservations();
    Redraw();
}

void SeatPicker::OnSugg(int seat) {
    // Read before HideSugg clears sugg: a second tap on the same chair closes its list, while a
    // tap on another moves the list there.
    const bool wasOpen = sugg == Seat(seat);
    HideSugg();
    if (!wasOpen) sugg = Seat(seat);
    emit changed();
}

void SeatPicker::HideSugg() {
    // The list closes before the edit ends, so the redraw for the written text already finds no
    // open seat.
    sugg = Seat::None();
    OnReservedPlayerEndEdit();
    emit changed();
}

void SeatPicker::TakeSuggestion(const QString& entry) {
    // An entry counts only while it is offered, which also guarantees that sugg is a real seat
    // here.
    if (!Suggestions().contains(entry)) return;
    context.audio.PlaySound("Click");
    SelectPlayer(entry == "me" ? context.account.GetUserId() : entry == "robot" ? robotSeat : freeSeat, sugg);
}

void SeatPicker::OnReservedPlayerChanged(int seat, const QString& typed) {
    typing = Typing{Seat(seat), typed};
    Redraw();
}

void SeatPicker::OnReservedPlayerEndEdit() {
    if (!typing) return;
    reservations.Set(typing->seat, typing->text);
    typing.reset();
    Redraw();
}

QStringList SeatPicker::Suggestions() const {
    if (!ListOpen()) return {};
    QStringList entries;
    if (!reservations.At(sugg).isEmpty()) entries << "clear";
    if (!reservations.IsSeated()) entries << "me";
    // A robot's seat offers no second robot, but what is typed over it may name one.
    if (reservations.MayAddRobot() && (typing || reservations.At(sugg) != robotSeat)) entries << "robot";
    // The filter keeps entries that contain the typed text, with case respected: "ro" leaves
    // "robot", and "e" leaves "clear" and "me".
    return typing ? entries.filter(typing->text) : entries;
}

void SeatPicker::SelectPlayer(const QString& value, Seat seat) {
    // The choice replaces the typed text, which must not be written over it later.
    typing.reset();
    reservations.Set(seat, value);
    sugg = Seat::None();
    Redraw();
}

int SeatPicker::Turned(int index) const {
    // In clockwise play the sides trade places: index 1 becomes 3 and 3 becomes 1, while 0 and 2
    // stay. Applying it twice gives the index back, so one method serves both directions.
    return context.s.rules.ClockWise() && index % 2 == 1 ? Seat(index).Partner().Index() : index;
}

HostSeat SeatPicker::Describe(Seat seat) const {
    const QString& value = reservations.At(seat);
    HostSeat row{.seat = seat.Index(),
                 .position = Turned(seat.Index()),
                 .holder = value.isEmpty() ? value : context.users.cache.HandleFromCached(value),
                 .isMine = reservations.IsMine(seat),
                 .isRobot = value == robotSeat};
    if (const auto me = context.account.myAccount(); me && row.isMine) row.avatar = me->avatar;
    if (row.isMine && row.holder.isEmpty()) row.holder = context.translations.GetText("seat_me");
    if (row.isRobot) {
        row.holder = context.translations.GetText("robot");
        row.avatar = robotProfile().avatar;
    }
    // Comes last, so that a redraw in the middle of an edit shows the typed text and not the
    // stored holder.
    if (typing && typing->seat == seat) row.holder = typing->text;
    return row;
}

void SeatPicker::Redraw() {
    std::vector<HostSeat> seats;
    for (const Seat seat : allSeats) {
        if (TableHasSeat(context.s.GetPlayerCount(context.prefs), seat)) seats.push_back(Describe(seat));
    }
    rows.SetRows(std::move(seats));
    emit changed();
}

}  // namespace tavlo
