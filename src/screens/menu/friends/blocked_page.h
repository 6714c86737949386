/*
 * Offers QML the blocked players as a row model, next to the profile page that opens their cards.
 */
#pragma once

#include "screens/menu/friends/player_row.h"
#include "screens/menu/shell/menu_page.h"
#include "ui/lists/row_model.h"

namespace tavlo {

// The declaration is enough for a reference; the code that moc generates gets the full type
// through Q_MOC_INCLUDE.
class PlayerProfilePage;

// "Blocked": the players whom this one has blocked. A block is lifted on the profile card.
class BlockedPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::Rows* players READ Players CONSTANT)
    Q_PROPERTY(tavlo::PlayerProfilePage* profiles READ Profiles CONSTANT)
    Q_MOC_INCLUDE("screens/menu/players/player_profile_page.h")

public:
    BlockedPage(MenuShell& shell, PlayerProfilePage& profiles);

    void OnOpened() override { RefreshBlockedPlayers(); }
    // Account changes are ignored while another panel is on top, so the list catches up here.
    void OnUncovered() override { RefreshBlockedPlayers(); }

private:
    Rows* Players() { return &players; }
    PlayerProfilePage* Profiles() { return &profiles; }

    void RefreshBlockedPlayers();

    PlayerProfilePage& profiles;
    RowModel<PlayerRow> players{&PlayerRow::userId};
};

}  // namespace tavlo
