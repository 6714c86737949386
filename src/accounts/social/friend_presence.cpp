/*
 * Follows two realtime paths for each friend, the online mark and the current table, and passes
 * what they report on to the account state. The listeners are kept in a map by friend id, so
 * calling ListenToFriendStatus again adds only friends who are new.
 */
#include "accounts/social/friend_presence.h"

#include "accounts/social/lenient.h"
#include "core/account_state.h"
#include "core/ids.h"
#include "platform/cloud/realtime.h"
#include "rooms/room_paths.h"

namespace tavlo {

void FriendPresence::ListenToFriendStatus() {
    const auto me = context.account.myAccount();
    if (!me) return;
    for (const User& user : me->friends) {
        const QString& id = user.id;
        if (followed.contains(id) || !IsSafeId(id)) continue;
        followed[id] = {
            context.realtime.Listen(OnlinePath(id), std::bind_front(&FriendPresence::OnlineStatusSnapshot, this, id)),
            context.realtime.Listen(CurrentTablePath(id),
                                    std::bind_front(&FriendPresence::RoomStatusSnapshot, this, id))};
    }
}

void FriendPresence::OnlineStatusSnapshot(const QString& userId, const Value& status) {
    if (status.IsNull()) return;
    // An integer is the time last seen, in Unix milliseconds. It is not a flag, so the call below
    // then marks the friend offline.
    if (status.IsInteger()) context.account.SetLastSeen(userId, FromUnixMs(status.AsInteger()));
    context.account.SetOnline(userId, status.IsFlag());
}

void FriendPresence::RoomStatusSnapshot(const QString& userId, const Value& roomId) {
    // A null room becomes empty text, which replaces the table known before.
    context.account.SetRoom(userId, lenient::TextOf(roomId));
}

}  // namespace tavlo
