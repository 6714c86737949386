/*
 * Rebuilds the spectator rows from the current room; without a room the list becomes empty.
 */
#include "screens/table/seats/spectator_list.h"

#include "platform/base/log.h"
#include "rooms/table_state.h"
#include "screens/table/screen_context.h"

namespace tavlo {

void SpectatorList::UpdateSpectatorList() {
    const RoomPtr room = context.state.room;
    std::vector<SpectatorRow> next;
    QStringList handles;
    if (room) {
        for (const UserPtr& user : room->spectators) {
            next.push_back({user->id, user->handle, user->avatar});
            handles << user->handle;
        }
    }
    // Logged before SetRows, because `next` is moved from there and its size can't be relied on
    // afterwards.
    TAVLO_DEBUG() << "SPECTATORS =" << next.size() << " list=" << handles.join(',');
    spectators.SetRows(std::move(next));
}

}  // namespace tavlo
