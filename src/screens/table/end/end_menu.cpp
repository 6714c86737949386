/*
 * Fills the panel that closes a match and carries out its choices. While the match runs, NoteStars
 * keeps the viewer's total; Show then copies the players and the match's id in the history, so
 * rating and saving do not depend on what the room does next. A rating goes through the dialog and
 * comes back as a change of the rateable seats. The search for another match leaves the room first
 * and joins from the answer, and saving writes the match to the account's favourites.
 */
#include "screens/table/end/end_menu.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/constants.h"
#include "core/game_rules.h"
#include "core/validation.h"
#include "platform/base/log.h"
#include "platform/base/prefs.h"
#include "rooms/room_controller.h"
#include "screens/shared/dialogs/dialogs.h"
#include "screens/shared/write_failed.h"
#include "screens/table/screen_context.h"
#include "screens/table/table_navigation.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {

EndMenu::EndMenu(const ScreenContext& context)
    : stars(context.clock, context.audio), rating(context), context(context) {
    connect(&rating, &RatingDialog::RatedChanged, this, &EndMenu::changed);
    connect(&context.navigation, &TableNavigation::Leaving, &stars, &StarCounter::Hide);
}

void EndMenu::NoteStars() {
    const UserPtr account = context.account.myAccount();
    // Frozen once the match stops running: were the total to follow a payout, the points would be
    // counted twice. From 100 stars and a win of 12 the count must run from 100 to 112, not from
    // 112 to 124.
    if (account && context.state.room && context.state.room->Running()) myStars = account->stars;
}

void EndMenu::Show(const Match& finished) {
    const TableState& state = context.state;
    finishers = state.cachedSeats;
    for (const Seat seat : allSeats)
        looks[seat.Index()] = QVariant::fromValue(finishers[seat] ? LookOf(context, *finishers[seat]) : SeatLook());
    ratesPlayers = state.online && state.room->settings.seatingPermissions == Seating::Free;
    // Cleared before the signal below, since ForgetRated emits nothing itself and the rateable
    // seats are read again on that signal.
    rating.ForgetRated();
    historyId = HistoryId(*state.room, finished);
    canSave = state.online;
    emit changed();

    // The points are paid by the stars that the room holds for the player, so they are shown by those too.
    if (const Seat played = context.rooms.seats.PlayedSeat(); state.online && played.IsValid()) {
        const int points = context.rooms.context.rules.GetReceivedPoints(played, finishers[played]->stars, finished);
        TAVLO_DEBUG() << "RECEIVED PIONTS: " << points;
        stars.Count(myStars, points);
    }
}

void EndMenu::OpenProfileEnd(int seat) {
    const UserPtr& player = finishers[seat];
    const UserPtr account = context.account.myAccount();
    if (player && (!player->isRobot || (account && account->admin))) emit profileTapped(player->id);
}

void EndMenu::Rate(int seat) {
    if (CanRate(finishers[seat])) rating.OpenRatingDialog(*finishers[seat]);
}

QVariantList EndMenu::Rateable() const {
    QVariantList rateable;
    for (const UserPtr& player : finishers) rateable << CanRate(player);
    return rateable;
}

bool EndMenu::CanRate(const UserPtr& player) const {
    return ratesPlayers && player && !player->isRobot && !context.account.IsMe(*player) && !rating.HasRated(player->id);
}

void EndMenu::FindAnotherMatch() {
    const Presence& presence = context.rooms.presence;
    if (!presence.CheckNetworkReachability() || !presence.presenceCheckAttached()) return;
    if (context.account.banned()) return context.banners.ShowBanner({"Account banned", "هذا الحساب محظور"});

    context.dialogs.blocker.SetActive(true);
    // Read before leaving and passed on by value, as the room may be gone from the state when the
    // answer comes.
    const RoomPtr room = context.state.room;
    const QuickHand quickHand =
        room && room->settings.quickHand ? QuickHand(room->settings.quickHandMode) : QuickHand();
    const auto left = [this, quickHand](const Error& error) { error ? GiveUpSearch() : JoinAnother(quickHand); };
    context.rooms.joiner.LeaveRoom({this, left});
    emit LeftRoom();
}

void EndMenu::JoinAnother(QuickHand quickHand) {
    context.state.forceReloadScene = true;
    // Only a failure is handled: the blocker raised in FindAnotherMatch stays up through leaving
    // and joining, and GiveUpSearch lifts it.
    const auto joined = [this](const Error& error, const QString&) {
        if (error) GiveUpSearch();
    };
    context.rooms.quickMatch.JoinRandom(quickHand, {this, joined});
}

void EndMenu::GiveUpSearch() {
    context.banners.ShowBanner(
        {"Please check your internet connection and try again", "الرجاء التأكد من اتصال شبكتك و اعادة المحاولة"});
    context.dialogs.blocker.SetActive(false);
}

void EndMenu::SaveRecording() {
    context.audio.PlaySound("Click");
    context.dialogs.edit.EditText({
        .ok = [this](const QString& name) { KeepRecording(name.trimmed()); },
        .onChange = RecordingNameValid,
        .initValue = {},
        .placeholder = {"Enter recording name...", "أدخل اسم التسجيل"},
    });
}

// The hands are stored already: a recording is a favourite with a name.
void EndMenu::KeepRecording(const QString& name) {
    const UserPtr account = context.account.myAccount();
    // A full list refuses only new entries; a match already among the favourites may still get a
    // name.
    if (account && account->favorites.size() >= favorite_limit && !account->favorites.contains(historyId))
        return context.banners.ShowBanner({"Your favorites list is full", "قائمة المفضلة ممتلئة"});

    SetCanSave(false);
    // Name and id are captured by value, since another Show may replace historyId before the write
    // is answered.
    const auto written = [this, name, id = historyId](const Error& error) {
        // An error reads as true here: a failed write offers saving again, a successful one does
        // not.
        SetCanSave(static_cast<bool>(error));
        if (error) return context.banners.ShowBanner(writeFailed);
        // The name goes to the preferences only after the write, so a failed one leaves no title
        // behind.
        context.prefs.SetString(RecordingTitleKey(id), name);
        context.banners.ShowBanner({"Recording saved successfully", "تم حفظ تسجيل المباراة"});
    };
    context.users.history.favoritesUpdated = true;
    context.users.writer.UpdateMyAccount("favorites", Value::ArrayUnion({historyId}), {this, written});
}

void EndMenu::SetCanSave(bool value) {
    canSave = value;
    emit changed();
}

}  // namespace tavlo
