/*
 * Picks at most one panel to greet the player with: a promotion, else the sign-up reminder, else
 * the request to rate. The reminders keep their counters in the preferences, and CountStart moves
 * a counter on only when its reminder is asked. A promotion also updates the stored rank and
 * grants the trophy of the new one.
 */
#include "screens/menu/start/start_prompts.h"

#include "accounts/user_manager.h"
#include "core/constants.h"
#include "core/ranks.h"
#include "core/s.h"
#include "core/user.h"
#include "platform/base/prefs.h"
#include "platform/device/device.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

constexpr double squishDelay = 0.35;
// Each sign-up reminder waits so many starts longer than the last.
constexpr int signUpBackOff = 6;

// "Ω" is kept as it is, since toLower() would turn it into "ω" and change the trophy's code.
QString TrophyOf(const QString& rank) { return "acv" + (rank == u"Ω" ? rank : rank.toLower()); }

}  // namespace

StartPrompts::StartPrompts(MenuShell& shell)
    : MenuPage(shell, "Promotion", "PromotionPanel.qml"), routines(context.clock) {
    AddPanel("Signup prompt", "SignupPromptPanel.qml");
    AddPanel("Rate", "RatePanel.qml");
}

void StartPrompts::ShowFirstDue(const User& me) {
    if (!CheckPromotion(me) && !SignUpReminder()) RateReminder();
}

bool StartPrompts::CheckPromotion(const User& me) {
    const int held = GetIndexOfRank(me.rank);
    const QString reached = GetRankFromStars(me.stars);
    const int climb = GetIndexOfRank(reached) - held;
    // A fall in rank is stored too, but opens no panel. From index 3 to 5 the climb is 2: both
    // ranks are shown, and only the trophy of the rank reached is granted here.
    if (climb != 0) context.users.writer.UpdateMyAccount("rank", reached);
    if (climb > 0) PromoteRank(GetRankFromIndex(held), reached);
    return climb > 0;
}

void StartPrompts::PromoteRank(const QString& from, const QString& to) {
    oldRank = from;
    newRank = to;
    emit changed();
    shell.navigation.NavigateTo("Promotion");
    routines.Invoke([this] { Panel("Promotion").Find("ranks").Trigger("squish"); }, squishDelay);
    context.users.achievements.NewAchievement(TrophyOf(to));
}

bool StartPrompts::SignUpReminder() {
    if (!context.users.email.GetUserEmail().isEmpty()) return false;
    const int threshold = context.prefs.GetInt("signup_reminders");
    if (!CountStart("signup_reminder", threshold)) return false;
    // Raised only when the reminder is shown: a threshold of 0 is due at once, the next is 6, then
    // 12.
    context.prefs.SetInt("signup_reminders", threshold + signUpBackOff);
    shell.navigation.NavigateTo("Signup prompt");
    return true;
}

bool StartPrompts::RateReminder() {
    // The flag is tested first, so the counter rests once the player has rated.
    if (context.prefs.GetInt("has_rated") == 1 || !CountStart("rate_reminder", rate_reminders)) return false;
    shell.navigation.NavigateTo("Rate");
    return true;
}

// True when the counter had reached its threshold; this start is then the first of the next round.
bool StartPrompts::CountStart(const char* counter, int threshold) {
    const int starts = context.prefs.GetInt(counter);
    const bool due = starts >= threshold;
    // A round restarts at 1 because this start counts. With a threshold of 6, five starts take the
    // counter from 1 to 6, and the sixth is due.
    context.prefs.SetInt(counter, due ? 1 : starts + 1);
    return due;
}

void StartPrompts::RateUsOk() {
    context.device.OpenUrl(QUrl(context.s.android_link()));
    context.users.achievements.NewAchievement("acvrate");
    context.prefs.SetInt("has_rated", 1);
    shell.navigation.NavigateBack();
}

}  // namespace tavlo
