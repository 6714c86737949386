#pragma once

#include <QObject>

#include "platform/cloud/callback.h"
#include "rooms/room_node.h"
#include "rooms/rooms_context.h"

namespace tavlo {

class Presence;
class RoomListener;
class ServerTime;

// Puts the player at a table and takes them away again. A join that succeeds shows itself through
// TableState::TableWanted, with the first snapshot that lists the player.
class RoomJoiner : public QObject {
public:
    // Takes the room's id, which is empty after a failure.
    using OnJoined = Callback<QString>;

    RoomJoiner(const RoomsContext& context, const Presence& presence, ServerTime& time, RoomListener& listener);

    // `players` are the four seat values; without them the player takes the first seat.
    void CreateRoom(bool useDefaults, std::optional<PerSeat<QString>> players, QuickHand quickHand, OnJoined done = {});
    // Without a seat the player watches. A seated join needs `room` to be able to start the match.
    void JoinRoom(const QString& roomId, Seat seat, RoomPtr room = {}, OnJoined done = {});
    // The seat stays as it is: the server frees it unless a match runs.
    void LeaveRoom(Done done = {});

private:
    Error Admit() const;
    void Join(const QString& roomId, const ValueMap& update, const OnJoined& done);
    void WriteJoin(const QString& roomId, const ValueMap& update, const OnJoined& done);
    void Abandon(const Error& error, const OnJoined& done);
    void ClearCurrentTable(Done done);
    JoinFields Fields(Seat seat, const Room* room) const;

    RoomsContext context;
    const Presence& presence;
    ServerTime& time;
    RoomListener& listener;
};

}  // namespace tavlo
