/*
 * Builds the services that tables need once and holds them as public members of one object. The
 * members are wired to one another by reference, so a change that one of them makes to the shared
 * table state is seen by the rest.
 */
#pragma once

#include "rooms/hand_history.h"
#include "rooms/hand_recorder.h"
#include "rooms/listings.h"
#include "rooms/offline_table.h"
#include "rooms/presence.h"
#include "rooms/quick_match.h"
#include "rooms/room_joiner.h"
#include "rooms/room_listener.h"
#include "rooms/room_writer.h"
#include "rooms/seat_map.h"
#include "rooms/server_time.h"
#include "rooms/table_management.h"
#include "rooms/table_state.h"
#include "rooms/turn_flow.h"

namespace tavlo {

// Everything about tables that outlives a scene. It only owns: hand a class the service that it needs.
class RoomController {
public:
    explicit RoomController(const RoomsContext& context) : context(context) {}

    // Members are built in the order of their declaration and destroyed in reverse. Each
    // initializer below may therefore name only members above it: the writer, for instance, needs
    // `time` and `listener` to stand before it.
    const RoomsContext context;
    TableState state{context.rules};
    SeatMap seats{context, state};
    ServerTime time{context, state};
    Presence presence{context};
    RoomListener listener{context, state};
    RoomWriter writer{context, state, seats, time, listener};
    RoomJoiner joiner{context, presence, time, listener};
    QuickMatch quickMatch{context, presence, joiner};
    TableManagement management{context, state, writer};
    Listings listings{context, presence, time};
    HandHistory history{context, state};
    HandRecorder recorder{context, state};
    TurnFlow turns{context, state, writer, recorder};
    OfflineTable offlineTable{context, state, listener};
};

}  // namespace tavlo
