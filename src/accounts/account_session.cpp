/*
 * Binds the signed-in user to their stored document and turns its contents into the account in
 * memory. A change of user sets the id in AccountState and points the one listener at that id's
 * document. A readable snapshot becomes a profile that is cached, put into AccountState and
 * announced. Small repairs go out through the AccountWriter and come round again as a further
 * snapshot.
 */
#include "accounts/account_session.h"

#include "accounts/account_writer.h"
#include "accounts/menu_host.h"
#include "accounts/user_cache.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "platform/base/log.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/documents.h"
#include "platform/cloud/messaging.h"
#include "rooms/server_time.h"

namespace tavlo {
namespace {

constexpr char everybodysAvatar[] = "avrmoon_color";
constexpr Duration resumeSettles = Seconds(0.5);

}  // namespace

AccountSession::AccountSession(const AccountsContext& context, const ProfileReader& profiles, AccountWriter& writer,
                               UserCache& cache, const LoadedMenu& menu)
    : context(context), profiles(profiles), writer(writer), cache(cache), menu(menu) {
    connect(&context.auth, &Auth::UserChanged, this, &AccountSession::CheckBackendAuth);
}

// Runs again whenever the user changes: for the new account, after a login, and when the server has ended the sign-in.
void AccountSession::CheckBackendAuth() {
    if (context.account.suspicious()) return;
    // Set before ListenToAccount, which takes the id from AccountState and not from Auth.
    context.account.SetUserId(context.auth.UserId());
    ListenToAccount();
    if (context.auth.CurrentUser()) return;

    const auto logFailure = [](const Error& error) {
        if (error) qCWarning(logTavlo).noquote() << "No account could be made:" << error.message;
    };
    context.auth.SignInAnonymously({this, logFailure});
}

void AccountSession::ListenToAccount() {
    // Stopped even when no id follows, so that the previous user's document cannot go on filling
    // the account.
    accountListener.Stop();
    const QString userId = context.account.GetUserId();
    if (userId.isEmpty()) return;
    accountListener =
        context.documents.Listen(UserDocument(userId), [this](const Value& fields) { OnAccountSnapshot(fields); });
}

void AccountSession::StopListeners(bool stopChat) {
    TAVLO_DEBUG() << "STOPPING ACCOUNT LISTENER";
    accountListener.Stop();
    emit ListenersStopped(stopChat);
}

void AccountSession::SuspiciousActivityDetected() {
    context.account.FlagSuspicious();
    context.banners.ShowBanner({"Suspicious activity detected\nAccount access is now limited",
                                "تم اكتشاف نشاط مشبوه\nوصول الحساب محدود الآن"});
    StopListeners(false);
}

void AccountSession::OnApplicationPause(bool paused) {
    if (std::exchange(awaitingFirstPause, false)) return;
    // A timer left from the last resume would end the new pause early: after a resume at 10.0 s
    // and a pause at 10.2 s, it would clear pausedLately at 10.5 s.
    context.clock.Cancel(settling);
    context.messaging.SetPaused(paused);
    if (paused) {
        accountListener.Stop();
        pausedLately = true;
        emit Paused();
    } else {
        ListenToAccount();
        settling = context.clock.After(resumeSettles, this, [this] { pausedLately = false; });
        emit Resumed();
    }
}

void AccountSession::OnAccountSnapshot(const Value& fields) {
    const Instant serverTime = context.time.GetServerTime();
    // With no document yet, the account is blank but for its id, and the repairs below are not
    // tried.
    if (fields.IsNull())
        return context.account.SetMyAccount(User::FromShortMap(context.account.GetUserId()), serverTime);

    const UserPtr me = profiles.Read(fields);
    if (!me) {
        qCWarning(logTavlo) << "The account's document cannot be read";
        return;
    }
    // Cached first, so that whoever hears of the change looks up the same profile.
    cache.AddToCachedUsers(me);
    context.account.SetMyAccount(*me, serverTime);
    // Comes after SetMyAccount, as the writer refuses while there is no account. The snapshot that
    // follows the write holds the avatar, which ends the matter.
    if (!me->unlockables.contains(everybodysAvatar)) writer.AddUnlockable(everybodysAvatar);
    emit SnapshotArrived();
    LogAdminNotifications(fields["notifications"]);
    cache.CacheFriends();
    CleanUpFriends(*me, fields["friends"]);
}

void AccountSession::LogAdminNotifications(const Value& notices) const {
    if (!menu || !notices.IsMap()) return;
    for (const auto& [key, notice] : notices.AsMap()) TAVLO_DEBUG() << notice.ToString();
}

// Older documents keep "friends" as a map, and a short map may have outlived its friendship.
void AccountSession::CleanUpFriends(const User& me, const Value& storedFriends) {
    // Stays empty when there is nothing to mend, and UpdateMyAccount sends nothing for an empty
    // map. Otherwise a snapshot would cause a write, and the write another snapshot, without end.
    ValueMap repairs;
    if (storedFriends.IsMap()) {
        ValueList ids;
        for (const User& user : me.friends) ids.push_back(user.id);
        repairs["friends"] = std::move(ids);
    }
    // The dotted path removes one entry and leaves the rest of the map: the id abc gives
    // friendsDict.abc.
    for (const QString& id : me.toDelete) repairs["friendsDict." + id] = Value::DeleteField();
    writer.UpdateMyAccount(std::move(repairs));
}

}  // namespace tavlo
