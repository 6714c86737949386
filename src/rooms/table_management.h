#pragma once

#include <QObject>

#include "platform/cloud/callback.h"
#include "rooms/room.h"
#include "rooms/rooms_context.h"

namespace tavlo {

class RoomWriter;
class TableState;

// Seats, the start of a match, requests to sit and an administrator's deletion.
class TableManagement : public QObject {
public:
    TableManagement(const RoomsContext& context, const TableState& state, RoomWriter& writer);

    // The host manages the table; while the host is away, the first of the room's users does.
    bool IsMaster() const;
    // Puts a user's id, robotSeat or freeSeat into a seat. Filling the last one may start the match. `failed` hears of
    // a write that did not take.
    void UpdateSeat(Seat seat, const QString& id, Done failed = {});
    // Starts the next match. Outside a tournament only the master can, and only with every seat taken.
    void LockRoom(Done done = {});

    void SendJoinRequest(const QString& roomId, Done done = {});
    void AcceptJoinRequest(const QString& roomId, const QString& userId, Done done = {});
    void RejectJoinRequest(const QString& roomId, const QString& userId, Done done = {});
    void DeleteRoom(const QString& roomId, Done done = {});

private:
    bool Undealt() const;
    void AddMissingDeal(ValueMap& update) const;
    void Answer(const QString& roomId, const QString& userId, JoinRequest::Status status, Done done);

    RoomsContext context;
    const TableState& state;
    RoomWriter& writer;
};

}  // namespace tavlo
