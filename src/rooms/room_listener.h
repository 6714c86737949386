#pragma once

#include "platform/cloud/listener.h"
#include "rooms/rooms_context.h"

namespace tavlo {

class TableState;

// Rebuilds the room and its match from every snapshot of the node. The writer of a move learns of it here too.
class RoomListener {
public:
    RoomListener(const RoomsContext& context, TableState& state) : context(context), state(state) {}

    void SetupRoomListener(const QString& roomId);
    // Also forgets the room.
    void StopRoomListener();
    bool Listening() const { return static_cast<bool>(roomRef); }

private:
    void OnRoomSnapshot(const QString& roomId, const Value& node);
    void OnCommSnapshot(const Value& value);
    void ReportUnreadable();

    RoomsContext context;
    TableState& state;
    Listener roomRef;
    Listener commRef;
};

}  // namespace tavlo
