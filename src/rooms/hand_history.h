#pragma once

#include "rooms/room.h"
#include "rooms/rooms_context.h"

namespace tavlo {

class Match;
class TableState;

inline const QString historiesCollection = QStringLiteral("Histories");

// The id of a match's document under "Histories".
QString HistoryId(const Room& room, const Match& match);

// Turns a stored match back into a room at any of its actions.
class HandHistory {
public:
    HandHistory(const RoomsContext& context, TableState& state) : context(context), state(state) {}

    // Makes a room that was decoded from a history the current one, and asks for the table scene.
    void Watch(RoomPtr stored, Seat perspective, bool legacy = false);
    // The watched match's node at an action, counted across its hands. Its room becomes the current one.
    // Throws for a damaged history.
    ValueMap SnapshotFromHistory(int pointer);

private:
    void ApplySeatChanges(ValueMap& node, const Value& changes, qint64 lastAction) const;

    RoomsContext context;
    TableState& state;
};

}  // namespace tavlo
