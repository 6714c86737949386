#pragma once

#include "accounts/leaderboards.h"
#include "screens/menu/leaderboards/leader_row.h"
#include "screens/menu/shell/menu_page.h"
#include "ui/lists/row_model.h"

namespace tavlo {

class PlayerProfilePage;

// "Leaderboard": the year's best players on four boards, and beneath them the player's own row, which brings the
// player's place on the board into view.
class LeaderboardPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::Rows* leaders READ Leaders CONSTANT)
    // A LeaderRow.
    Q_PROPERTY(QVariant me READ Me NOTIFY changed)
    Q_PROPERTY(int currentLeaderboardTab MEMBER currentLeaderboardTab NOTIFY changed)
    Q_PROPERTY(QStringList tabs READ Tabs CONSTANT)
    Q_PROPERTY(tavlo::PlayerProfilePage* profiles READ Profiles CONSTANT)
    Q_MOC_INCLUDE("screens/menu/players/player_profile_page.h")

public:
    LeaderboardPage(MenuShell& shell, PlayerProfilePage& profiles);

    void OnOpened() override { SelectLeaderboardTab(-1); }

    // -1 is the first tab.
    Q_INVOKABLE void SelectLeaderboardTab(int tab);
    Q_INVOKABLE void TapOwnRow();

signals:
    void changed();
    // Glide the list until this row is in the middle.
    void scrollWanted(int row);

private:
    Rows* Leaders() { return &leaders; }
    QVariant Me() const { return QVariant::fromValue(me); }
    PlayerProfilePage* Profiles() { return &profiles; }
    QStringList Tabs() const;

    void RefreshLeaderboard(int tab, const std::vector<UserPtr>& users);
    LeaderRow RowOf(const User& user, int position, int tab, const QString& week) const;

    PlayerProfilePage& profiles;
    RowModel<LeaderRow> leaders{&LeaderRow::userId};
    LeaderRow me;
    int currentLeaderboardTab = -1;
    int scrollTarget = -1;
};

}  // namespace tavlo
