#include "screens/shared/players/presence_status.h"

#include "accounts/time_format.h"
#include "core/account_state.h"
#include "ui/text/figures.h"

namespace tavlo {

PresenceStatus PresenceStatus::Of(const User& user, const AccountState& account, Instant now) {
    const bool online = account.IsOnline(user);
    if (!account.RoomOf(user).isEmpty()) return {{"In room", "داخل غرفة"}, online, true};
    if (online) return {{"Online", "أونلاين"}, true};
    const QString time = FormatTime(account.LastSeen(user), now);
    return {{"Last seen: " + time, "آخر ظهور: " + LeftToRight(time)}};
}

PresenceStatus PresenceStatus::Typing() {
    return {.caption = {"Typing...", "يكتب..."}, .online = true, .typing = true};
}

}  // namespace tavlo
