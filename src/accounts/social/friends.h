#pragma once

#include <QObject>
#include <QSet>

#include "accounts/accounts_context.h"
#include "accounts/social/entries.h"
#include "platform/cloud/callback.h"

namespace tavlo {

// Friendship is mutual, so it is always made and ended in both documents at once. The result shows with the account's
// next snapshot.
class Friends : public QObject {
public:
    explicit Friends(const AccountsContext& context) : context(context) {}

    bool IsMe(const QString& userId) const;
    bool IsFriend(const QString& userId) const;
    // Whether the player's own request was pending when that profile was read.
    bool FriendRequestExists(const User& user) const;
    int GetMutualsCount(const User& user) const;

    // Takes a full profile. A block or a limit shows its banner before the answer.
    void SendFriendRequest(const User& user, Done done = {});
    void RemoveFriendRequest(const FriendRequest& request, Done done = {});
    // Accepts the request.
    void AddFriend(const FriendRequest& request, Done done = {});
    // Both summaries of their conversation go too; its messages stay.
    void RemoveFriend(const QString& userId, Done done = {});

    // Whom a profile card has sent a request in this run. Cached profiles do not show it.
    QSet<QString> addedFriends;

private:
    Error AdmitRequest(const User& target) const;

    AccountsContext context;
};

}  // namespace tavlo
