#include "screens/menu/menu_controller.h"

#include "core/s.h"
#include "platform/base/prefs.h"
#include "rooms/room_controller.h"
#include "screens/menu/shell/menu_preferences.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

constexpr double musicDelay = 0.1;

}  // namespace

MenuController::~MenuController() {
    shell.context.rooms.listings.StopLobbyListener();
    shell.context.rooms.listings.StopTournamentListener();
}

void MenuController::Start() {
    const MenuContext& context = shell.context;
    context.rooms.state.perspective = Seat::None();
    MigratePreferences(context);
    routines.Invoke([&audio = context.audio] { audio.PlaySound("Music", true); }, musicDelay);
    shell.theme.SetTheme(context.prefs.GetInt("last_theme", context.s.GetDefaultTheme()));
    shell.navigation.Start();
}

}  // namespace tavlo
