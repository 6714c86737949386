/*
 * Fetches another player's profile behind a blocker, fills the card with it and only then opens
 * the panel.
 */
#include "screens/menu/players/player_profile_page.h"

#include "accounts/user_manager.h"
#include "core/s.h"
#include "rooms/room_controller.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {

PlayerProfilePage::PlayerProfilePage(MenuShell& shell)
    : MenuPage(shell, "PlayerProfile", "PlayerProfilePanel.qml"),
      card({context.s.title.project(), context.account, context.rooms.time, context.users.social, context.device,
            context.banners, context.audio, shell.dialogs.confirmation}) {}

void PlayerProfilePage::OpenPlayerProfile(const QString& userId) {
    shell.dialogs.blocker.SetActive(true);
    const auto open = [this](const Error&, const UserPtr& user) {
        // The blocker is lowered before the user is checked, so a failed read does not leave the
        // menu covered.
        shell.dialogs.blocker.SetActive(false);
        if (!user) return;
        // The handlers are read when the answer arrives, so they may be set at any time before
        // that.
        card.PrepareUserProfile(*user, handlers);
        shell.navigation.NavigateTo("PlayerProfile");
    };
    context.users.cache.GetUserById(userId, {this, open});
}

}  // namespace tavlo
