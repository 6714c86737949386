#pragma once

#include <QObject>

#include "rooms/room_node.h"
#include "rooms/rooms_context.h"

namespace tavlo {

class TableState;

inline const QString historiesCollection = QStringLiteral("Histories");

// The id of a match's document under "Histories".
QString HistoryId(const Room& room, const Match& match);

// A finished hand, as it goes into its match's document under "Histories".
struct StoredHand {
    // Taken while the move that ends the hand is still to be written: afterwards the node holds only its summary.
    StoredHand(const TableState& state, const Move& lastMove);

    QString documentId;
    ValueMap room;
    ValueMap history;
    ValueList privateIds;
};

// Stores the hands of online matches, and turns a stored match back into a room at any of its actions.
class HandHistory : public QObject {
public:
    HandHistory(const RoomsContext& context, TableState& state) : context(context), state(state) {}

    void StoreHandHistory(const StoredHand& hand);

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
