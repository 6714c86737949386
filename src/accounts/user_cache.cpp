/*
 * Answers profile lookups from memory or the document store, and repairs the short maps in the own
 * document along the way. A profile that had to be read goes through AddToCachedUsers, which
 * compares it with the own friends and blocked players and writes back what differs. CacheFriends
 * and CacheBlocked instead fetch the entries without a handle together, and leave the cache itself
 * alone.
 */
#include "accounts/user_cache.h"

#include <algorithm>

#include "accounts/account_writer.h"
#include "accounts/failure.h"
#include "core/account_state.h"
#include "core/ids.h"
#include "platform/base/log.h"
#include "platform/cloud/documents.h"

namespace tavlo {
namespace {

const Error noProfile{ErrorCode::NotFound, "There is no such player"};

// The entry is found by User's own equality, then compared by summary. A player who is not in the
// list gives false, so looking up a stranger does not add them as a friend.
bool HoldsStale(const std::vector<User>& entries, const User& fresh) {
    const auto stored = std::ranges::find(entries, fresh);
    return stored != entries.end() && stored->Summary() != fresh.Summary();
}

}  // namespace

void UserCache::GetUserById(const QString& id, Callback<UserPtr> answer, bool addToAdminList) {
    if (const UserPtr cached = GetCachedUser(id)) {
        TAVLO_LOG("DocRead") << "id: " << id << " is from cache";
        return Deliver(cached, answer, addToAdminList);
    }
    // These checks guard only the read, so a cached profile is answered even without an account.
    if (!context.account.myAccount()) return FailSoon(context.clock, this, answer, NoAccount());
    if (!IsSafeId(id)) return FailSoon(context.clock, this, answer, noProfile);

    const auto read = [this, id, answer, addToAdminList](const Error& error, const Document& document) {
        const UserPtr user = profiles.Read(document.fields);
        TAVLO_LOG("DocRead") << "id: " << id << (user ? " is from the back end" : " was not found ") << error.message;
        // A missing or unreadable profile comes without an error, and noProfile tells the caller
        // why the pointer is null.
        if (!user) return answer(error ? error : noProfile, nullptr);
        // Cached before the answer, so the receiver can go straight on to calls that need the
        // cached profile, such as Moderation::GetPlayerReports.
        AddToCachedUsers(user);
        Deliver(user, answer, addToAdminList);
    };
    context.documents.Get(UserDocument(id), {this, read});
}

void UserCache::Deliver(const UserPtr& user, const Callback<UserPtr>& answer, bool addToAdminList) {
    if (addToAdminList) emit AdminTargetFound(user);
    answer({}, user);
}

void UserCache::AddToCachedUsers(const UserPtr& user) {
    if (!user) return;
    cachedUsers[user->id] = user;

    const UserPtr me = context.account.myAccount();
    if (!me || *me == *user) return;
    ValueMap refreshed;
    // For the id "abc" the key is "friendsDict.abc", which addresses that one entry and not the
    // whole map.
    if (HoldsStale(me->friends, *user)) refreshed["friendsDict." + user->id] = user->ShortDict();
    if (HoldsStale(me->blockedPlayers, *user)) refreshed["blockedPlayers." + user->id] = user->ShortDict();
    writer.UpdateMyAccount(std::move(refreshed));
}

void UserCache::CacheFriends() {
    if (const UserPtr me = context.account.myAccount()) NameEntries(me->friends, "friendsDict");
}

void UserCache::CacheBlocked() {
    if (const UserPtr me = context.account.myAccount()) NameEntries(me->blockedPlayers, "blockedPlayers");
}

void UserCache::NameEntries(const std::vector<User>& entries, const QString& field) {
    std::vector<DocumentPath> nameless;
    for (const User& entry : entries) {
        if (entry.handle.isEmpty() && IsSafeId(entry.id)) nameless.push_back(UserDocument(entry.id));
    }
    // Once every entry has a handle, no request is sent.
    if (nameless.empty()) return;

    const auto store = [this, field](const Error& error, const std::vector<Document>& documents) {
        // Logged without returning, so documents that arrive along with an error are still used.
        if (error) TAVLO_DEBUG() << "[FRIENDS] " << field << " was not brought up to date: " << error.message;
        ValueMap shortMaps;
        for (const Document& document : documents) {
            const UserPtr user = profiles.Read(document.fields);
            // An entry whose profile cannot be read is left out. It stays nameless and is asked
            // for again next time.
            if (user) shortMaps[field + '.' + document.id] = user->ShortDict();
        }
        writer.UpdateMyAccount(std::move(shortMaps));
    };
    context.documents.GetAll(nameless, {this, store});
}

QString UserCache::HandleFromCached(const QString& id) const {
    const UserPtr me = context.account.myAccount();
    if (!me) return id;
    if (id == me->id) return me->handle;
    const auto known = std::ranges::find(me->friends, id, &User::id);
    // A friend "abc" whose handle is still empty is shown as "abc".
    return known != me->friends.end() && !known->handle.isEmpty() ? known->handle : id;
}

}  // namespace tavlo
