/*
 * Holds the table's node and the match decoded from it, and replaces them together. OnMatchChanged
 * decodes before it calls Install, so both are in place when MatchUpdated is emitted.
 */
#include "rooms/table_state.h"

#include "core/game_rules.h"
#include "rooms/room_node.h"

namespace tavlo {

qint64 TableState::CurrentChecksum() const { return std::max(room ? room->c : 0, match ? match->c : 0); }

void TableState::OnMatchChanged(const ValueMap& newSnap, bool force) {
    // Offline updates may be partial and merge into the snapshot; otherwise newSnap must be the
    // whole node.
    ValueMap node = Offline() ? DeepUpdate(snapshot, newSnap) : newSnap;
    MatchPtr decoded = rules.CreateMatch(node);
    Install(std::move(node), std::move(decoded), force);
}

void TableState::Install(ValueMap node, MatchPtr decoded, bool force) {
    snapshot = std::move(node);
    match = std::move(decoded);
    emit MatchUpdated(force);
}

void TableState::ForgetRoom() {
    room.reset();
    match.reset();
    snapshot = {};
    comm = {};
}

void TableState::ForgetSeats() {
    cachedSeats = {};
    seatUpdateHistory = {};
    mySeat = Seat::None();
}

}  // namespace tavlo
