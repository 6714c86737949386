/*
 * Opens and closes the pause over the table through the navigator, and leaves the table by loading
 * another scene. Pausing an offline table lowers the music, and musicLowered pairs that lowering
 * with one restoring, whichever way the player gets back to "HUD".
 */
#include "screens/table/pause/pause_menu.h"

#include "platform/base/prefs.h"
#include "platform/engine/scenes.h"
#include "rooms/room_controller.h"
#include "screens/table/screen_context.h"
#include "screens/table/table_navigation.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

constexpr float pausedMusicShare = 0.5f;

}  // namespace

PauseMenu::PauseMenu(const ScreenContext& context) : context(context) {
    // The back key and the end of a hand leave the pause as well as its own button does.
    connect(&context.navigation.navigator, &Navigator::TopChanged, this, [this](const QString& top) {
        if (top == "HUD") RestoreMusic();
    });
}

void PauseMenu::Pause() {
    if (context.navigation.navigator.Top() == "End") return;
    context.navigation.NavigateTo("Pause");
    // The order of the test matters: an online table stops at the first half and never sets the
    // flag. A second pause before the music is restored finds the flag set and does not lower it
    // again.
    if (!context.state.online && !std::exchange(musicLowered, true))
        context.audio.PauseSound("Music", pausedMusicShare);
}

void PauseMenu::Resume() {
    if (context.navigation.navigator.Top() != "End") context.navigation.NavigateTo("HUD");
}

void PauseMenu::Restart() {
    context.state.ForgetRoom();
    context.scenes.LoadScene("Game");
}

void PauseMenu::Quit() {
    TableState& state = context.state;
    context.audio.PlaySound("Click");
    // Read before it is cleared below, since only an online table has a room to leave.
    if (state.online) {
        context.rooms.joiner.LeaveRoom();
        emit LeftRoom();
    }
    context.prefs.SetInt("signup_reminder", context.prefs.GetInt("signup_reminder") + 1);
    context.audio.SetRecording(false);
    state.ForgetRoom();
    state.online = false;
    state.isWatching = false;
    context.scenes.LoadScene("MainMenu");
}

void PauseMenu::RestoreMusic() {
    if (std::exchange(musicLowered, false)) context.audio.ResumeSound("Music");
}

}  // namespace tavlo
