/*
 * Runs the work of a menu start once the account has both an id and a document. Start watches the
 * connection and the account; OnAccountChanged lets each new id through to DelayedStart, which
 * syncs the document, grants achievements and refreshes the services. A delayed check then either
 * asks for a handle or lets the prompts greet the player. If a handle is needed while offline,
 * handleAwaitsLink keeps the question until the connection is back.
 */
#include "screens/menu/start/start_up.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "platform/base/clock.h"
#include "platform/base/prefs.h"
#include "platform/cloud/realtime.h"
#include "platform/device/device.h"
#include "rooms/room_controller.h"
#include "screens/menu/account/welcome_page.h"
#include "screens/menu/shell/menu_shell.h"
#include "screens/menu/start/account_sync.h"
#include "screens/menu/start/start_prompts.h"

namespace tavlo {
namespace {

constexpr double handleCheckDelay = 1.25;
constexpr auto finalAchievement = "acvplat";
constexpr std::array<std::size_t, 3> friendMilestones{10, 30, 50};

}  // namespace

StartUp::StartUp(MenuShell& shell, WelcomePage& welcome, StartPrompts& prompts)
    : MenuPage(shell), welcome(welcome), prompts(prompts), routines(context.clock) {
    // The flag makes the next report of a connection schedule the handle check again.
    connect(&welcome, &WelcomePage::HandleUndecided, this, [this] { handleAwaitsLink = true; });
}

void StartUp::Start() {
    WatchLink();
    connect(&context.account, &AccountState::AccountChanged, this, &StartUp::OnAccountChanged);
    // Once the other pages have started too.
    context.clock.Post(this, [this] { OnAccountChanged(); });
}

void StartUp::WatchLink() {
    link = context.users.context.realtime.Listen(Realtime::connectedPath, [this](const Value& isConnected) {
        connected = isConnected.AsFlag();
        if (!connected) return;
        // Once connected, the offline banner is not shown any more by this object.
        mayWarn = false;
        // The exchange clears the flag as it reads it, so one wait leads to one check.
        if (std::exchange(handleAwaitsLink, false)) ScheduleHandleCheck();
    });
    // The first connection may fail well after the start.
    connect(&context.device, &Device::ReachabilityChanged, this, &StartUp::WarnIfOffline);
    WarnIfOffline();
}

void StartUp::WarnIfOffline() {
    // Reachability is tested first, so the single warning is not used up while the network is
    // there.
    if (context.device.Reachable() || !std::exchange(mayWarn, false)) return;
    context.banners.ShowBanner(
        {"This app needs network connectivity to store progress", "هذا التطبيق يحتاج الى اتصال الشبكة لحفظ البيانات"});
}

void StartUp::OnAccountChanged() {
    const QString userId = context.account.GetUserId();
    // AccountChanged and the posted call can both arrive for one account, and the id lets just the
    // first through. It is kept when the account goes away, so the same player coming back does
    // not start again.
    if (!context.account.myAccount() || userId.isEmpty() || userId == startedFor) return;
    startedFor = userId;
    DelayedStart();
}

void StartUp::DelayedStart() {
    const UserPtr me = context.account.myAccount();
    UserManager& users = context.users;
    context.prefs.SetInt("last_theme", me->theme);
    shell.theme.SetTheme(MenuTheme::accountTheme);
    users.writer.UpdateMyAccount(AccountSyncUpdate(context, *me));
    GrantAchievements(*me);
    context.rooms.presence.AttachPresenceCheck();
    users.history.ForgetPages();
    ScheduleHandleCheck();
    users.remote.FetchRemoteConfig();
    users.cache.CacheBlocked();
    users.social.blocking.UpdateOthersBlockedBy();
    emit Finished();
}

void StartUp::GrantAchievements(const User& me) {
    AchievementsDatabase& achievements = context.users.achievements;
    achievements.FixTrophies();
    if (achievements.AllAchivs(finalAchievement)) {
        achievements.NewAchievement(finalAchievement);
        // The signal can come again at later starts for as long as this preference is 0.
        if (context.prefs.GetInt(finalAchievement) == 0) emit FinalAchievementDue();
    }
    for (const std::size_t milestone : friendMilestones) {
        // Milestones are tested one by one: 30 friends give "acvinv10" and "acvinv30". Those
        // reached earlier are passed to NewAchievement again at each start.
        if (me.friends.size() >= milestone) achievements.NewAchievement(QString("acvinv%1").arg(milestone));
    }
}

void StartUp::ScheduleHandleCheck() {
    // Stops a check still pending, so that a new start or a returning link restarts the delay
    // instead of adding a second check.
    handleCheck.Stop();
    handleCheck = routines.Invoke([this] { CheckHandle(); }, handleCheckDelay);
}

void StartUp::CheckHandle() {
    const UserPtr me = context.account.myAccount();
    // The account and the top panel are read when the delay is over, since both may have changed
    // since the check was scheduled.
    const QString top = shell.navigation.TopPanel();
    if (!me || top == "RestartGame") return;
    if (!me->handleLower.isEmpty()) {
        // With another panel on top, this check passes without a prompt and without counting the
        // start for the reminders.
        if (top == "Main") prompts.ShowFirstDue(*me);
    } else if (connected) {
        welcome.AskForHandle(me->handle);
    } else {
        // "Set Username" has no way back, and cannot be completed offline.
        handleAwaitsLink = true;
    }
}

}  // namespace tavlo
