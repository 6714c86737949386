#pragma once

#include "rooms/room_node.h"
#include "rooms/rooms_context.h"

namespace tavlo {

class HandRecorder;
class RoomWriter;
class TableState;
struct Turn;

// Turns a move into everything that has to be written for it: the summary and the next deal at a hand's end and,
// online, the hand's history. It lasts for the run, since the history is owed to the other players even when this one
// has left by the time the server answers.
class TurnFlow {
public:
    TurnFlow(const RoomsContext& context, const TableState& state, RoomWriter& writer, HandRecorder& recorder);

    // The turn must have been built on the live match.
    void Write(const Turn& turn);

private:
    void UpdateMasterPoints(Move lastMove);

    RoomsContext context;
    const TableState& state;
    RoomWriter& writer;
    HandRecorder& recorder;
};

}  // namespace tavlo
