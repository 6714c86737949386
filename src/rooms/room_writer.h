#pragma once

#include <QObject>

#include "platform/cloud/callback.h"
#include "rooms/room_node.h"
#include "rooms/rooms_context.h"

namespace tavlo {

class RoomListener;
class SeatMap;
class ServerTime;
class TableState;

// Every change that a player at a table makes to it, each as one multi-path update of the room node. Online the
// display waits for the listener; offline the update is merged into the local node and shown at once.
class RoomWriter : public QObject {
public:
    using OnWritten = std::function<void()>;

    RoomWriter(const RoomsContext& context, TableState& state, const SeatMap& seats, ServerTime& time,
               RoomListener& listener);

    // The update that writes a move after the live match, which must exist.
    ValueMap CreateUpdateDict(const Move& move) const;
    // Writes a move, with any further fields of the room. It is dropped when the match would not decode with it, or
    // while another move on the same state is under way. `written` runs once the server has it, even if the player has
    // left meanwhile.
    void UpdateMatch(const Move& move, const ValueMap& extra = {}, OnWritten written = {});
    // A change that is no move. Without a room that is listened to it does nothing, and `done` is not called.
    void UpdateRoom(ValueMap update, Done done = {});
    // The player is back from being flagged inactive.
    void UpdateInactivity();
    // Replaces the table's emoji, chat text or signal.
    void UpdateComm(const Value& action);

private:
    void Stamp(ValueMap& update) const;
    void Send(const ValueMap& update, std::function<void(const Error&)> done);
    void Reread(const QString& roomId);

    RoomsContext context;
    TableState& state;
    const SeatMap& seats;
    ServerTime& time;
    RoomListener& listener;
    // The room and the state that the move under way was built on.
    std::optional<std::pair<QString, int>> pendingMove;
};

}  // namespace tavlo
