#pragma once

#include <QHash>
#include <QObject>

#include "accounts/profile_reader.h"
#include "platform/cloud/callback.h"

namespace tavlo {

class AccountWriter;

// The full profiles read in this run, which never expire. Reading one also brings up to date the short map that the
// own document keeps of a friend or a blocked player.
class UserCache : public QObject {
    Q_OBJECT

public:
    UserCache(const AccountsContext& context, const ProfileReader& profiles, AccountWriter& writer)
        : context(context), profiles(profiles), writer(writer) {}

    // A cached profile is answered at once, from inside the call. After an error the profile is null.
    void GetUserById(const QString& id, Callback<UserPtr> answer, bool addToAdminList = false);
    UserPtr GetCachedUser(const QString& id) const { return cachedUsers.value(id); }
    UserPtr SetCachedUser(const QString& id, UserPtr user) { return cachedUsers[id] = std::move(user); }
    void AddToCachedUsers(const UserPtr& user);

    // These store short maps for the entries that are known only by id.
    void CacheFriends();
    void CacheBlocked();

    // The own handle or a friend's; for anybody else, the id.
    QString HandleFromCached(const QString& id) const;

signals:
    // A lookup with `addToAdminList` has found its player.
    void AdminTargetFound(const tavlo::UserPtr& user);

private:
    void Deliver(const UserPtr& user, const Callback<UserPtr>& answer, bool addToAdminList);
    void NameEntries(const std::vector<User>& entries, const QString& field);

    AccountsContext context;
    const ProfileReader& profiles;
    AccountWriter& writer;
    QHash<QString, UserPtr> cachedUsers;
};

}  // namespace tavlo
