#pragma once

#include "rooms/rooms_context.h"

namespace tavlo {

class RoomListener;
class TableState;

// A table against robots: a room that exists only here, played with the same updates as an online one.
class OfflineTable {
public:
    OfflineTable(const RoomsContext& context, TableState& state, RoomListener& listener)
        : context(context), state(state), listener(listener) {}

    // Seats the player first among robots, with the settings of the preferences, and deals.
    void Start();

private:
    RoomsContext context;
    TableState& state;
    RoomListener& listener;
};

}  // namespace tavlo
