#pragma once

#include <QHash>
#include <QObject>

#include <memory>

#include "core/remote_settings.h"
#include "core/user.h"

namespace tavlo {

class Clock;

// What every floor may know of the player's account. The accounts floor writes it; the others read and listen.
class AccountState : public QObject {
    Q_OBJECT

public:
    AccountState(const Clock& clock, const Settings& settings);

    // Empty when nobody is signed in, or the account is suspicious.
    QString GetUserId() const { return isSuspicious ? QString() : signedInId; }
    // Null before the first snapshot and after the account was dropped. Each snapshot replaces it.
    std::shared_ptr<const User> myAccount() const { return account; }
    bool IsMe(const User& user) const { return account && *account == user; }
    bool banned() const { return isBanned; }
    bool suspicious() const { return isSuspicious; }
    // How many seats the player may give to robots at an online table.
    int MAX_BOTS() const;

    const RemoteSettings& remote() const { return remoteSettings; }
    // The server time away from an online table. It does not run: it is the time of start-up until a stamp is read.
    Instant leaderboardTime() const { return menuTime; }

    // A player's presence, as far as the friends' listeners have heard of it.
    bool IsOnline(const User& user) const;
    Instant LastSeen(const User& user) const;
    // The id of the room where the player sits, else "".
    QString RoomOf(const User& user) const;

    // Another user's profile and ban do not carry over.
    void SetUserId(const QString& id);
    // The account counts as banned while its ban ends after the server time.
    void SetMyAccount(User profile, Instant serverTime);
    void DropMyAccount();
    // For the rest of the run. Drops the account.
    void FlagSuspicious();
    void SetRemote(RemoteSettings settings);
    void SetLeaderboardTime(Instant time) { menuTime = time; }
    void SetOnline(const QString& id, bool online);
    void SetLastSeen(const QString& id, Instant time);
    void SetRoom(const QString& id, const QString& roomId);

signals:
    void UserIdChanged();
    void AccountChanged();
    void RemoteChanged();
    void PresenceChanged(const QString& id);

private:
    QString signedInId;
    std::shared_ptr<const User> account;
    bool isBanned = false;
    bool isSuspicious = false;
    RemoteSettings remoteSettings;
    Instant menuTime;
    QHash<QString, bool> onlineStatusDictionary;
    QHash<QString, Instant> lastSeenStatusDictionary;
    QHash<QString, QString> roomStatusDictionary;
};

}  // namespace tavlo
