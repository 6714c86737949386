/*
 * Turns the catalogue of achievements and the account into rows, and hands in those the player has
 * earned. RefreshAchievements rebuilds the rows, the owned count and the list of due achievements
 * together whenever the account changes or a grant is queued. Targets come from the description
 * text and counts from the account, the dated results or the device's preferences. Granting waits
 * for OnOpened, so a refresh by itself only notes what is due.
 */
#include "screens/menu/achievements/achievements_page.h"

#include <QRegularExpression>

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/game_rules.h"
#include "core/result_dates.h"
#include "core/s.h"
#include "core/texts/markup.h"
#include "core/user.h"
#include "platform/base/log.h"
#include "platform/base/prefs.h"
#include "rooms/room_controller.h"
#include "screens/menu/shell/menu_shell.h"
#include "screens/menu/start/start_up.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

const QString panelName = QStringLiteral("Achievements");
const QString finalPanel = QStringLiteral("FinalAchiv");
// Also the preference that keeps a device from congratulating twice.
const QString finalAchievement = QStringLiteral("acvplat");

// The target is the whole number that the English description gives.
std::optional<int> TargetOf(const QString& description) {
    // The first run of digits wins: "Win 10 games in 2 days" gives 10. A description without
    // digits has no target, and so no progress.
    static const QRegularExpression number(R"(\d+)");
    const auto match = number.match(description);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured().toInt();
}

}  // namespace

AchievementsPage::AchievementsPage(MenuShell& shell, StartUp& startUp)
    : MenuPage(shell, panelName, "AchievementsPanel.qml") {
    // The congratulation is triggered from the start-up, not by opening this page.
    connect(&startUp, &StartUp::FinalAchievementDue, this, &AchievementsPage::ShowFinalAchivPanel);
    AddPanel(finalPanel, "FinalAchivPanel.qml");
    shell.entries.Add({.place = MenuPlace::Bar,
                       .order = 30,
                       .name = panelName,
                       .captionId = "achievements",
                       .glyph = "emoji_events"});
    connect(&context.account, &AccountState::AccountChanged, this, &AchievementsPage::RefreshAchievements);
    connect(&context.users.achievements, &AchievementsDatabase::Queued, this, &AchievementsPage::RefreshAchievements);
}

void AchievementsPage::OnOpened() {
    // The due list may be stale, so it is rebuilt before anything is granted.
    RefreshAchievements();
    // The list is moved out before the loop, because a grant can raise Queued and so run
    // RefreshAchievements, which clears and refills the member. Looping over the member itself
    // would then walk a list that changes underneath.
    for (const QString& codedName : std::exchange(missingAchivs, {}))
        context.users.achievements.NewAchievement(codedName);
}

void AchievementsPage::RefreshAchievements() {
    missingAchivs.clear();
    owned = 0;
    std::vector<AchievementRow> drawn;
    const auto me = context.account.myAccount();
    const auto& achivs = context.users.achievements.GetAchivements();
    // Without an account the loop runs over an empty list, which leaves no rows, none owned and
    // nothing due.
    for (const Achievement& achievement : me ? achivs : std::vector<Achievement>{}) {
        AchievementRow row{.place = static_cast<int>(drawn.size()),
                           .codedName = achievement.codedName,
                           .trophyType = achievement.trophyType,
                           .owned = me->achievements.contains(achievement.codedName)};
        // A hidden achievement shows its text once it is owned. Until then the row still carries
        // its reward and progress.
        if (row.owned || !achievement.hidden) {
            // Escaping comes first; done after the replacement, it would also escape the markup of
            // the sprite.
            const auto badged = [](QString text) { return markup::Escape(text).replace("Ω", GetEmo("omega")); };
            row.description = {badged(achievement.desc), badged(achievement.araDescr)};
        } else {
            row.description = {"???", "???"};
        }
        if (row.owned) {
            ++owned;
        } else {
            row.reward = achievement.stars;
            if (const auto progress = SetNum(achievement, *me)) {
                row.progress = QString("%1/%2").arg(progress->value).arg(progress->target);
                // Reaching the target is enough: 5/5 and 7/5 are due, 3/5 is not. The test sits in
                // the branch for unearned rows, so an owned achievement is not granted again.
                if (progress->value >= progress->target) missingAchivs << achievement.codedName;
            }
        }
        drawn.push_back(std::move(row));
    }
    rows.SetRows(std::move(drawn));
    emit changed();
    qCDebug(logTavlo) << "Achievements due:" << missingAchivs.size() << missingAchivs;
}

std::optional<AchievementsPage::Progress> AchievementsPage::SetNum(const Achievement& achievement,
                                                                   const User& me) const {
    const auto target = TargetOf(achievement.desc);
    // Both parts are needed: a number in the text without a count code measures nothing, and a
    // code without a number has no goal.
    if (!target || achievement.numCode.isEmpty()) return std::nullopt;
    return Progress{Counter(achievement.numCode, me), *target};
}

int AchievementsPage::Counter(const QString& numCode, const User& me) const {
    // The name of this statistic depends on the running title, so its two keys are put together
    // here and cannot stand in the static table below. With "abc" they would be "lastabc_day" and
    // "lastabc_week".
    const QString feat = context.s.rules.leaderboard_comp();
    // Day and week are judged by the server's time, not the device's clock. Being a lambda, it
    // reads the stored dates just for the codes that need them.
    const auto dates = [&](const QString& statistic) {
        const Instant now = context.rooms.time.GetServerTime();
        return ResultDates(context.prefs, statistic).GetDayAndWeekAchiv(now);
    };
    if (numCode == "friendsinv") return static_cast<int>(me.friends.size());
    if (numCode == "lastwins_day") return dates("wins").day;
    if (numCode == "lastwins_week") return dates("wins").week;
    if (numCode == "last" + feat + "_day") return dates(feat).day;
    if (numCode == "last" + feat + "_week") return dates(feat).week;
    // Maps a code to a member of User, so a new account count needs one more pair. "wins_row" and
    // "winsrow" both lead to the same field.
    static const QHash<QString, int User::*> accountCounts{
        {"fifties", &User::fifties}, {"fifties_row", &User::fiftiesRow}, {"wins_row", &User::winsRow},
        {"winsrow", &User::winsRow}, {"saimahs", &User::saimahs},        {"saimahs_row", &User::saimahsRow},
        {"seeksrnkd", &User::seeks}, {"skrow", &User::seeksRow},
    };
    if (const auto count = accountCounts.find(numCode); count != accountCounts.end()) return me.*(count.value());
    // The games keep their offline counts here.
    return context.prefs.GetInt(numCode);
}

void AchievementsPage::ShowFinalAchivPanel() {
    // Noted before the panel opens, so the mark is already set while the player looks at the
    // congratulation.
    context.prefs.SetInt(finalAchievement, 1);
    shell.navigation.NavigateTo(finalPanel);
    context.audio.PlaySound("Promotion");
}

}  // namespace tavlo
