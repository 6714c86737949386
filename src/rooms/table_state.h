#pragma once

#include <QObject>

#include "core/match.h"
#include "rooms/room.h"

namespace tavlo {

// The table that the player is at, shared by every scene. Its signals are how the floors above hear of it.
class TableState : public QObject {
    Q_OBJECT

public:
    explicit TableState(const GameRules& rules) : rules(rules) {}

    bool Offline() const { return !online && !isWatching; }
    bool IsAt(const QString& roomId) const { return room && room->id == roomId; }
    // The node's write counter, as far as this client has seen it.
    qint64 CurrentChecksum() const;

    // Rebuilds the match from a node; offline, from an update of the local one. Throws, changing nothing, when the
    // match cannot be decoded.
    void OnMatchChanged(const ValueMap& newSnap, bool force = false);
    // Takes a node whose match is already decoded.
    void Install(ValueMap node, MatchPtr decoded, bool force = false);
    void ForgetRoom();
    // Forgets what the table scene noted about the seats. The scene calls it as it goes.
    void ForgetSeats();

    RoomPtr room;
    RoomPtr oldRoom;  // Before the latest snapshot; null at the first.
    MatchPtr match;
    ValueMap snapshot;  // Offline, the only copy of the node.
    Value comm;         // The latest emoji, chat text or signal of the room.

    bool online = false;
    bool isWatching = false;     // A stored match is being played back...
    bool legacyHistory = false;  // ...and it came from a recording file.
    Seat perspective;            // The seat that a spectator looks from.
    QString cachedRoomId;        // The room last listened to, for reconnecting.
    bool forceReloadScene = false;

    // Kept by the table scene.
    SeatedUsers cachedSeats;     // Who played the latest match; its end clears the room's own seats.
    ValueMap seatUpdateHistory;  // This hand's seat changes, by the action at which they happened.
    Seat mySeat;
    bool commDisabled = false;  // A spectator who sees a hand may not talk.

signals:
    // The table scene is to be loaded unless it is shown; with `reload`, even then.
    void TableWanted(bool reload);
    // `room` has changed. `match` has not been rebuilt yet.
    void RoomUpdated();
    void MatchUpdated(bool force);
    // A move was not written, since the match would not decode with it: the display must return to the live match.
    void MoveRefused();
    void CommUpdated(const tavlo::Value& value);
    // The room no longer lists this player.
    void ConnectionLost();
    void RoomUnreadable();

private:
    const GameRules& rules;
};

}  // namespace tavlo
