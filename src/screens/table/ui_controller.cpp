/*
 * Answers changes of the room and the match, and the back action, by telling the panels and the
 * table what to bring up to date. A room change enters at OnRoomUpdated, which compares the room
 * with the previous one kept in the shared state and acts on the differences. When the tags have
 * been redrawn, OnTagsRedrawn brings the scoreboard, the seat controls and the spectator list into
 * line with them. The handlers call through the table, so Build must have made it first.
 */
#include "screens/table/ui_controller.h"

#include "core/account_state.h"
#include "core/banners.h"
#include "platform/base/log.h"
#include "rooms/logic_controller.h"
#include "rooms/room_controller.h"
#include "screens/table/room/room_news.h"
#include "table/graphics_controller.h"

namespace tavlo {

// The match has not been rebuilt yet: it is still the one from before this change.
void UIController::OnRoomUpdated() {
    TableState& state = context.state;
    if (!state.room) {
        // A failed write can report back after the room was left.
        TAVLO_DEBUG() << "Data updated while room is null";
        return;
    }
    // A watcher gets nothing from here on, which is why Start draws the tags for one itself.
    if (state.isWatching) return;
    const QString viewer = context.rooms.seats.ViewerId();
    matchStart.Update();
    OnRoomSettingsUpdated();
    if (SeatOf(state.room->seats, viewer).IsValid()) state.perspective = Seat::None();
    requests.UpdateRequestsMenu();

    // With no earlier room there is nothing to compare: the tags are drawn and no news is
    // announced. Start and Refresh clear oldRoom to get this path.
    if (!state.oldRoom) return tags.SetupTags();
    // The players of the finished match stay in view.
    if (state.room->ClearedByFinish()) return;

    requests.AnnounceNew();
    seatHistory.Note();
    const RoomNews news = CompareRooms(*state.oldRoom, *state.room, viewer);
    if (news.peopleChanged) tags.SetupTags();
    if (news.viewerMoved) table->queue.OnMatchUpdated(true);
    if (news.banner) context.banners.ShowBanner(*news.banner);
}

void UIController::OnMatchUpdated() {
    seatHistory.Note();
    matchStart.Update();
}

void UIController::OnRoomSettingsUpdated() {
    settings.OnRoomSettingsUpdated();
    comm.OnRoomSettingsUpdated();
}

void UIController::OnTagsRedrawn() {
    endMenu.NoteStars();
    table->FormatScoreboard();
    if (!online) return;
    OnRoomSettingsUpdated();
    // The room is tested before IsTournament is called through it. Both Config calls below take
    // the negated right, so true means that the viewer may not.
    const bool manages =
        context.state.room && !context.state.room->IsTournament() && context.rooms.management.IsMaster();
    seats.ConfigRemoveButtons(!manages);
    const auto me = context.account.myAccount();
    suggestions.ConfigSugg(!(manages && me && me->admin && tags.ShowLiveSeats()));
    spectators.UpdateSpectatorList();
}

void UIController::Refresh() {
    const UserPtr account = context.account.myAccount();
    table->queue.ResetQueue(account && account->admin);
    // The latest change has been announced once already.
    context.state.oldRoom.reset();
    OnRoomUpdated();
}

void UIController::BigBack() {
    // The exchange clears the flag as it reads it, so later presses depend on IsOpen alone.
    if (std::exchange(confirmationShown, false) || dialogs.confirmation.IsOpen())
        return dialogs.confirmation.DismissConfirmation();
    if (dialogs.AnyOpen()) return;
    if (TopPanel() != "HUD") return navigation.NavigateBack();
    if (playback.ControlsOpen()) playback.Trig();
    table->OnCancelSelection();
}

void UIController::DisplayEndMenu(const Match& finished) {
    TableState& state = context.state;
    if (!state.room || navigation.IsOpen("End")) return;
    state.perspective = Seat::None();
    if (!watching && !state.room->settings.quickHand) {
        // A failure in the awards is only logged, so the end panel still opens.
        try {
            logic->CalculateMatchEndAchivs(finished);
        } catch (const std::exception& error) {
            TAVLO_DEBUG() << "No awards for this match: " << error.what();
        }
    }
    table->ShowEndPanel(finished);
    endMenu.Show(finished);
}

void UIController::ReturnToMatch() {
    if (!online) return pause.Restart();
    tags.SetupTags(nullptr, true);
    if (!context.state.room || !context.state.room->Running()) table->ClearGraphics(true, false);
    if (navigation.IsOpen("End")) navigation.NavigateTo("HUD");
}

// Position 2 gives the path MULTI/PlayerTags/plr2/time.
Node UIController::TimeBar(int position) const {
    return canvas.Find(QString("MULTI/PlayerTags/plr%1/time").arg(position));
}

void UIController::SetRefreshEnabled(bool enabled) {
    canRefresh = enabled;
    emit canRefreshChanged();
}

}  // namespace tavlo
