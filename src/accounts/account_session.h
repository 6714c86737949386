#pragma once

#include <QObject>

#include "accounts/accounts_context.h"
#include "platform/base/clock.h"
#include "platform/cloud/listener.h"

namespace tavlo {

class AccountWriter;
class LoadedMenu;
class ProfileReader;
class UserCache;
struct User;

// Signs the player in, and keeps AccountState true to their document through pauses, until the game quits or the
// account is locked out.
class AccountSession : public QObject {
    Q_OBJECT

public:
    AccountSession(const AccountsContext& context, const ProfileReader& profiles, AccountWriter& writer,
                   UserCache& cache, const LoadedMenu& menu);

    // Takes up the sign-in of an earlier run, online or not; else makes an account once the back end is reached.
    void CheckBackendAuth();
    void ListenToAccount();
    void StopListeners(bool stopChat);
    // Locks the account out for the rest of the run.
    void SuspiciousActivityDetected();

    void OnApplicationPause(bool paused);
    // True until the pause notice that every start brings.
    bool firstPause() const { return awaitingFirstPause; }
    // True from a pause until half a second after the resume.
    bool wasPaused() const { return pausedLately; }

signals:
    // After AccountState::AccountChanged, and only for a document that exists.
    void SnapshotArrived();
    // Whatever listens on the account's behalf stops; the snapshot after the resume starts it again.
    void Paused();
    void Resumed();
    // For good: the game quits, or the account is locked out.
    void ListenersStopped(bool stopChat);

private:
    void OnAccountSnapshot(const Value& fields);
    void LogAdminNotifications(const Value& notices) const;
    void CleanUpFriends(const User& me, const Value& storedFriends);

    AccountsContext context;
    const ProfileReader& profiles;
    AccountWriter& writer;
    UserCache& cache;
    const LoadedMenu& menu;
    Listener accountListener;
    bool awaitingFirstPause = true;
    bool pausedLately = false;
    Clock::TimerId settling{};
};

}  // namespace tavlo
