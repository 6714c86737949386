/*
 * Fills the list of blocked players from the account, anew on each account change while the panel
 * is on top.
 */
#include "screens/menu/friends/blocked_page.h"

#include "core/account_state.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {

BlockedPage::BlockedPage(MenuShell& shell, PlayerProfilePage& profiles)
    : MenuPage(shell, "Blocked", "BlockedPanel.qml"), profiles(profiles) {
    connect(&context.account, &AccountState::AccountChanged, this, &BlockedPage::RefreshBlockedPlayers);
}

void BlockedPage::RefreshBlockedPlayers() {
    if (shell.navigation.TopPanel() != "Blocked") return;
    std::vector<PlayerRow> rows;
    // Without an account the rows stay empty, and setting them removes those of the former
    // account.
    if (const auto me = context.account.myAccount()) {
        for (const User& user : me->blockedPlayers) rows.push_back(PlayerRow::Of(user, context));
    }
    players.SetRows(std::move(rows));
}

}  // namespace tavlo
