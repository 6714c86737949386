#include "screens/menu/leaderboards/leaderboard_page.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/calendar.h"
#include "core/ranks.h"
#include "core/texts/text_format.h"
#include "platform/base/log.h"
#include "rooms/room_controller.h"
#include "screens/menu/players/player_profile_page.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

const QString panelName = QStringLiteral("Leaderboard");
constexpr int medals = 3;
constexpr int crownedPlaces = 10;

qint64 ThisWeek(const WeeklyCounts& counts, const QString& week) {
    const auto found = counts.find(week);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

LeaderboardPage::LeaderboardPage(MenuShell& shell, PlayerProfilePage& profiles)
    : MenuPage(shell, panelName, "LeaderboardPanel.qml"), profiles(profiles) {
    shell.entries.Add(
        {.place = MenuPlace::Bar, .order = 20, .name = panelName, .captionId = "leaderboard", .glyph = "leaderboard"});
}

QStringList LeaderboardPage::Tabs() const {
    return {"leaderboard_stars", "leaderboard_trophies", "leaderboard_feat", "leaderboard_wins"};
}

void LeaderboardPage::SelectLeaderboardTab(int tab) {
    if (tab == -1) tab = 0;
    if (tab == currentLeaderboardTab || tab < 0 || tab >= Tabs().size()) return;
    currentLeaderboardTab = tab;
    leaders.Clear();
    leaders.SetLoading();
    emit changed();
    RefreshLeaderboard(tab, context.users.leaderboards.Of(static_cast<Leaderboards::Board>(tab)));
}

void LeaderboardPage::RefreshLeaderboard(int tab, const std::vector<UserPtr>& users) {
    if (tab != currentLeaderboardTab) return;
    scrollTarget = -1;
    const Instant now = context.rooms.time.GetServerTime();
    const QString week = WeekKey(now);
    TAVLO_DEBUG() << "[Leaderboard] " << week << ToDateTime(now).date().year();

    const QString myId = context.account.GetUserId();
    std::vector<LeaderRow> rows;
    int myPosition = -1;
    for (int position = 0; position < std::ssize(users); ++position) {
        const User& user = *users[position];
        if (!myId.isEmpty() && user.id == myId) {
            myPosition = position;
            scrollTarget = position;
        }
        rows.push_back(RowOf(user, position, tab, week));
    }
    leaders.SetRows(std::move(rows));

    const UserPtr account = context.account.myAccount();
    me = RowOf(account ? *account : User(), myPosition, tab, week);
    me.userId = "me";
    me.own = true;
    me.crowned = myPosition >= 0 && myPosition < crownedPlaces;
    emit changed();
}

LeaderRow LeaderboardPage::RowOf(const User& user, int position, int tab, const QString& week) const {
    LeaderRow row{.userId = user.id,
                  .position = position,
                  .place = position < 0        ? "-"
                           : position < medals ? QString()
                                               : QString::number(position + 1),
                  .medal = position >= 0 && position < medals ? position + 1 : 0,
                  .own = !user.id.isEmpty() && user.id == context.account.GetUserId(),
                  .rank = GetRankFromStars(user.stars),
                  .avatar = user.avatar,
                  .handle = GetFullHandle(user)};
    switch (static_cast<Leaderboards::Board>(tab)) {
        case Leaderboards::Board::Stars:
            row.score = Grouped(user.stars);
            row.scoreSprite = "star";
            break;
        case Leaderboards::Board::Trophies:
            row.score = Grouped(user.trophyCount);
            row.scoreSprite = "trophy";
            break;
        case Leaderboards::Board::WeeklyFeat:
            row.score = Grouped(ThisWeek(user.saimahsWeekly, week));
            row.scoreSprite = "crown";
            break;
        case Leaderboards::Board::WeeklyWins:
            row.score = Grouped(ThisWeek(user.winsWeekly, week));
            row.scoreSprite = "crown";
            break;
    }
    return row;
}

void LeaderboardPage::TapOwnRow() {
    if (scrollTarget >= 0) emit scrollWanted(scrollTarget);
}

}  // namespace tavlo
