#pragma once

#include <QObject>

#include <map>

#include "accounts/accounts_context.h"
#include "platform/cloud/listener.h"

namespace tavlo {

// Copies each friend's online mark and current table into AccountState, which announces PresenceChanged.
class FriendPresence : public QObject {
public:
    explicit FriendPresence(const AccountsContext& context) : context(context) {}

    // Adds the friends who are not followed yet. A former friend is followed until the next stop.
    void ListenToFriendStatus();
    // What was heard stays in AccountState.
    void StopListeningToFriendStatus() { followed.clear(); }

private:
    struct Listeners {
        Listener online;
        Listener room;
    };

    void OnlineStatusSnapshot(const QString& userId, const Value& status);
    void RoomStatusSnapshot(const QString& userId, const Value& roomId);

    AccountsContext context;
    std::map<QString, Listeners> followed;
};

}  // namespace tavlo
