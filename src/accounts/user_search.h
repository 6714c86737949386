#pragma once

#include <QObject>

#include "accounts/profile_reader.h"
#include "platform/cloud/callback.h"

namespace tavlo {

class UserCache;

// Finds players by the start of their handle, or by the ten characters of their id that a profile card shows.
class UserSearch : public QObject {
public:
    // After an error the list is empty.
    using Found = Callback<std::vector<UserPtr>>;

    UserSearch(const AccountsContext& context, const ProfileReader& profiles, UserCache& cache)
        : context(context), profiles(profiles), cache(cache) {}

    // At most ten.
    void FindUsers(const QString& query, Found answer);
    // A negative size asks for as many as this player may list.
    void FindUsersFilterred(const QString& query, const std::vector<UserPtr>& leaveOut, Found answer, int size);

    // True when no other player holds the handle, in any case of letters. An error says nothing about the handle.
    void CheckHandleAvailable(const QString& handle, Callback<bool> answer);

private:
    struct Search {
        QString query;
        QStringList leaveOut;
        int limit;
        Found answer;
    };

    void SearchIds(const Search& search);
    void SearchHandles(const Search& search);
    void Conclude(const Search& search, const Error& error, const std::vector<Document>& documents);
    bool IsAdministrator() const;

    AccountsContext context;
    const ProfileReader& profiles;
    UserCache& cache;
};

}  // namespace tavlo
