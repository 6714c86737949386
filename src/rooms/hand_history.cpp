/*
 * Rebuilds a room's node as it stood at a chosen action of a recorded match. Watch puts the
 * recorded room into the shared TableState, and SnapshotFromHistory reads it from there, so Watch
 * comes first. The snapshot adds hand after hand to the bare room until the pointer is used up,
 * then puts the rebuilt room into the state.
 */
#include "rooms/hand_history.h"

#include <algorithm>

#include "core/game_rules.h"
#include "platform/base/clock.h"
#include "rooms/table_state.h"

namespace tavlo {
namespace {

// The room as it was stored, before any of its hands. Hands are numbered from 0 whichever of the room's matches it was.
ValueMap WithoutHands(const ValueMap& stored) {
    ValueMap node;
    for (const auto& [key, value] : stored) {
        if (!IntegerKey(key) && key != "l") node[key] = value;
    }
    node["m"] = 0;
    return node;
}

}  // namespace

QString HistoryId(const Room& room, const Match& match) { return room.id + QString::number(match.m); }

void HandHistory::Watch(RoomPtr stored, Seat perspective, bool legacy) {
    state.ForgetRoom();
    state.room = std::move(stored);
    state.online = false;
    state.isWatching = true;
    state.legacyHistory = legacy;
    state.perspective = perspective;
    // Emitted last, so that whoever answers finds the watched room in place.
    emit state.TableWanted(true);
}

ValueMap HandHistory::SnapshotFromHistory(int pointer) {
    const RoomPtr watched = state.room;
    const ValueMap& history = watched->history.AsMap();
    ValueMap node = WithoutHands(watched->dict);

    // Counts down to an index within the current hand. With hands of 10 and 12 actions, pointer 13
    // passes the first hand whole and leaves 3, which takes the first four actions of the second.
    // A pointer past the end gives every hand whole.
    qint64 lastAction = std::max(pointer, 0);
    for (int index = 0; history.Contains(QString::number(index)); ++index) {
        const QString hand = QString::number(index);
        // Recordings note who sat at the table after each hand.
        for (const QString key : {"u", "p"}) {
            // What was noted after hand 0, under "u0" and "p0", is in force during hand 1.
            if (const Value* people = history.Find(key + QString::number(index - 1))) node[key] = *people;
        }
        const ValueList& actions = history.At(hand).AsList();
        if (lastAction < std::ssize(actions)) {
            node[hand] = ValueList(actions.begin(), actions.begin() + lastAction + 1);
            ApplySeatChanges(node, history.Get("s" + hand, ValueMap()), lastAction);
            break;
        }
        // A hand that is over is given by its summary, or by its actions where none was recorded.
        node[hand] = history.Get("h" + hand, history.At(hand));
        lastAction -= std::ssize(actions);
    }
    state.room = std::make_shared<Room>(watched->id, node, context.clock.UtcNow());
    return node;
}

void HandHistory::ApplySeatChanges(ValueMap& node, const Value& changes, qint64 lastAction) const {
    const Value* latest = nullptr;
    for (const auto& [key, change] : changes.AsMap()) {
        // Keys come in rising order, so the last match wins: of changes at 0, 5 and 9, action 6
        // takes the one at 5.
        if (const auto action = IntegerKey(key); action && *action <= lastAction) latest = &change;
    }
    if (!latest) return;

    // This match serves only to tell which seats are excluded.
    const MatchPtr match = context.rules.CreateMatch(WithoutHands(node));
    ValueList seats;
    ValueMap users;
    for (const Seat seat : allSeats) {
        const Value user = latest->AsMap().Get(QString::number(seat.Index()));
        const QString id = user.IsNull() ? freeSeat : user["i"].AsText();
        seats.push_back(match->Excluded(seat) ? excludedSeat : id);
        if (id != freeSeat && id != robotSeat) users[id] = user;
    }
    node["p"] = std::move(seats);
    node["u"] = std::move(users);
}

}  // namespace tavlo
