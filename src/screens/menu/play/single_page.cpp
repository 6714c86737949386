/*
 * Serves two ways of play with one panel of settings. The panel it was opened from decides, on
 * each opening, whether GO hands over to the host page or starts a match against robots in the
 * game scene.
 */
#include "screens/menu/play/single_page.h"

#include "accounts/user_manager.h"
#include "platform/engine/scenes.h"
#include "rooms/room_controller.h"
#include "screens/menu/play/host_page.h"
#include "screens/menu/shell/menu_shell.h"
#include "ui/audio/audio_manager.h"
#include "ui/options/option_binding.h"

namespace tavlo {

SinglePage::SinglePage(MenuShell& shell, HostPage& host) : MenuPage(shell, "Single", "SinglePanel.qml"), host(host) {
    shell.entries.Add({.place = MenuPlace::Online,
                       .order = 40,
                       .name = "Single",
                       .captionId = "host_table",
                       .hintId = "host_table_hint",
                       .glyph = "add_circle_outline"});
}

void SinglePage::Start() {
    const Node panel = Panel("Single");
    // The title's settings are embedded before the pass that prepares the controls, which would
    // otherwise miss them.
    EmbedTitleTemplate("Settings/", panel.Find("settings"));
    PrepareOptionsRecursive(panel);
}

void SinglePage::OnOpened() {
    hosting = !shell.navigation.OpenedFromMain();
    emit changed();
}

void SinglePage::GO() {
    if (hosting) return host.CreateTable();
    context.audio.PlaySound("Click");
    context.users.analytics.LogStartMatchEvent("single");
    // Cleared before the scene loads, since an earlier online table may have left it set.
    context.rooms.state.online = false;
    context.scenes.LoadScene("Game");
}

}  // namespace tavlo
