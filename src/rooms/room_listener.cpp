/*
 * Listens to a room's node and its communication node and turns what arrives into table state and
 * signals. A room snapshot is decoded into a room and a match; the room is announced first, and
 * the match is installed after it. Unreadable snapshots are reported to the player, and a snapshot
 * that no longer lists the player ends the listening. Communication values are passed on only
 * while a room is known.
 */
#include "rooms/room_listener.h"

#include "core/account_state.h"
#include "core/banners.h"
#include "core/game_rules.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/cloud/realtime.h"
#include "rooms/room_paths.h"
#include "rooms/table_state.h"

namespace tavlo {

void RoomListener::SetupRoomListener(const QString& roomId) {
    // The former table is dropped before the fields below are set, and they are set before
    // listening begins, so the first snapshot meets a state prepared for the new room.
    StopRoomListener();
    state.oldRoom.reset();
    state.online = true;
    state.isWatching = false;
    state.perspective = Seat::None();
    state.commDisabled = false;
    state.cachedRoomId = roomId;
    roomRef =
        context.realtime.Listen(RoomPath(roomId), [this, roomId](const Value& node) { OnRoomSnapshot(roomId, node); });
    commRef = context.realtime.Listen(CommPath(roomId), [this](const Value& value) { OnCommSnapshot(value); });
}

void RoomListener::StopRoomListener() {
    roomRef.Stop();
    commRef.Stop();
    state.ForgetRoom();
}

void RoomListener::OnRoomSnapshot(const QString& roomId, const Value& node) {
    // A node that is gone, or was never there, leaves the table as it stands.
    if (node.IsNull()) return;
    if (node.IsMap() && node.AsMap().empty()) {
        TAVLO_DEBUG() << "oof dict bad maybe " << roomId;
        return;
    }
    state.oldRoom = state.room;
    RoomPtr room;
    MatchPtr match;
    try {
        // Both are built into locals first. If either throws, `state.room` is still the last
        // readable room, which ReportUnreadable looks at.
        room = std::make_shared<Room>(roomId, node.AsMap(), context.clock.UtcNow(), state.oldRoom.get());
        match = context.rules.CreateMatch(node);
    } catch (const std::exception& error) {
        TAVLO_DEBUG() << "Room " << roomId << " is unreadable: " << error.what();
        ReportUnreadable();
        return;
    }

    state.room = room;
    if (!room->FindUser(context.account.GetUserId())) {
        emit state.ConnectionLost();
        StopRoomListener();
        return;
    }
    // The exchange clears the flag as it reads it, so one request for a reload is served by one
    // snapshot.
    emit state.TableWanted(std::exchange(state.forceReloadScene, false));
    RunGuarded([this] { emit state.RoomUpdated(); });
    // A handler of the signals above may have left the table or moved to another. The match is
    // then no longer wanted, and installing it would bring back a room that was given up.
    if (state.room == room) state.Install(room->dict, std::move(match));
}

void RoomListener::OnCommSnapshot(const Value& value) {
    if (!state.room || value.IsNull()) return;
    state.comm = value;
    emit state.CommUpdated(value);
}

// The server ends a tournament table whose time is up by leaving an unreadable node in its place.
void RoomListener::ReportUnreadable() {
    // Judged by the last readable room, as the new node cannot tell. When the very first snapshot
    // is unreadable there is no such room, and the general message is shown.
    const bool timeOver = state.room && state.room->IsTournament();
    context.banners.ShowBanner(timeOver ? Text{"Allowed time over\nWinners selected randomly",
                                               "انتهى الوقت المتاح\nتم اختيار الفائزين عشوائيا"}
                                        : Text{"This room is corrupted, please try joining a different room",
                                               "هذه الغرفة تالفة, الرجاء تجربة غرفة اخرى"});
    emit state.RoomUnreadable();
}

}  // namespace tavlo
