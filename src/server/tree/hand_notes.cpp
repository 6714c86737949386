/*
 * After each write of a room, updates two notes beside it in the tree: when the current turn
 * began, and which players and ended hands its recent matches had. The turn note comes from the
 * match that MatchCache reads out of the new node, while the hand notes are pieced together from
 * the write's before, after and changes. A write that removes the room removes both notes and its
 * cached match. HistoryIdOf gives the key under which a match's hands are filed, and
 * MatchHistories looks them up by the same key.
 */
#include "server/tree/hand_notes.h"

#include "platform/base/clock.h"
#include "server/base/names.h"
#include "server/base/values.h"
#include "server/tree/match_cache.h"
#include "server/tree/node_write.h"
#include "server/tree/room_node.h"
#include "server/tree/tree.h"

namespace tavlo::server {
namespace {

// The hands of the match before the current one stay a while, for the late writers of its history.
constexpr std::int64_t matchesKept = 2;

// True for a write of the whole node, of "l", or of anything below a numbered hand.
bool TouchesAHand(const NodeWrite& write) {
    return std::ranges::any_of(write.changes, [](const Change& change) {
        return change.path.isEmpty() || change.path[0] == u"l" || IntegerKey(change.path[0]);
    });
}

std::int64_t MatchesBegun(const Value& room) { return std::ssize(EntriesOf(room[u"s"])); }

// The number of the hand within its match, as the match's history counts it.
std::int64_t HandInMatch(const Value& room, std::int64_t hand) {
    // "s" gives, by the match's index from 0, the hand count at which that match began, and "m" is
    // the current match counted from 1. With "m" 2 and "s" {"0": 0, "1": 7}, hand 9 is hand 2 of
    // its match. Without a start, the number stays as it is.
    const ValueMap& starts = EntriesOf(room[u"s"]);
    const std::int64_t current = room[u"m"].IsNull() ? 1 : IntegerOf(room[u"m"]);
    const Value* start = starts.Find(QString::number(current - 1));
    return hand - (current > 0 && start ? IntegerOf(*start) : 0);
}

// The hand that the write ended, if any: its number, which now holds the summary.
std::optional<std::int64_t> EndedHand(const NodeWrite& write) {
    // A hand under way is a map of actions, and its end puts an integer in the map's place. An
    // integer written over anything but a map is therefore no ending.
    for (const auto& [path, value] : write.changes) {
        const auto number = path.size() == 1 ? IntegerKey(path[0]) : std::nullopt;
        if (number && value.IsInteger() && write.before[path[0]].IsMap()) return number;
    }
    return std::nullopt;
}

ValueList ActionsOf(const Value& stored) {
    ValueList actions;
    for (const auto& [index, action] : EntriesOf(stored)) actions.push_back(action);
    return actions;
}

void AddPlayers(Value& players, const Value& room) {
    for (const QString& id : room::SeatedUsers(room)) {
        // The map is made only once there is somebody to add, and nobody is taken out again, so a
        // player who left his seat still counts.
        if (!players[id].IsFlag()) {
            if (!players.IsMap()) players = ValueMap();
            players.EditMap()[id] = true;
        }
    }
}

}  // namespace

QString HistoryIdOf(const QString& roomId, std::int64_t matchesBegun) { return roomId + QString::number(matchesBegun); }

QString HistoryIdOf(const QString& roomId, const Value& room) { return HistoryIdOf(roomId, MatchesBegun(room)); }

void HandNotes::OnRoomWritten(const NodeWrite& write) {
    const auto& [root, roomId, before, after, changes, at] = write;
    if (after.IsNull()) {
        matches.Forget(roomId);
        tree.Put(roots::turns, roomId, {});
        tree.Put(roots::hands, roomId, {});
        return;
    }
    const bool starts = !room::IsRunning(before) && room::IsRunning(after);
    const bool running = room::IsRunning(before) || room::IsRunning(after);
    if (!TouchesAHand(write) && !starts && !(running && write.Touches(u"p"))) return;

    if (TouchesAHand(write) || starts) {
        // Only the match's reading is caught: a write that fails fails the request.
        MatchPtr match;
        try {
            match = matches.Read(roomId, after);
        } catch (const std::exception&) {
        }
        // The time is renewed only as the match's turnStart changes or a match starts, so further
        // writes within a turn leave its beginning alone. A match that cannot be read has no turn
        // to time, and its note goes.
        const Value noted = tree.Get(roots::turns, roomId);
        if (!match) {
            tree.Put(roots::turns, roomId, {});
        } else if (starts || noted.IsNull() || IntegerOf(noted[u"turn"]) != match->turnStart) {
            tree.Put(roots::turns, roomId, ValueMap{{"turn", match->turnStart}, {"at", ToUnixMs(clock.UtcNow())}});
        }
    }
    if (!running) return;

    Value notes = tree.Get(roots::hands, roomId);
    const Value original = notes;
    if (!notes.IsMap()) notes = ValueMap();
    const std::int64_t begun = MatchesBegun(before);
    // Filed by the state before the write, so that the write that ends a match still adds to that
    // match.
    Value& match = notes.EditMap()[HistoryIdOf(roomId, before)];
    if (!match.IsMap()) match = ValueMap();
    // Both sides are needed: the finishing write empties the seats, and another may fill one.
    AddPlayers(match.EditMap()["players"], before);
    AddPlayers(match.EditMap()["players"], after);
    if (const auto hand = EndedHand(write)) {
        // The summary overwrites the hand's actions in this very write, so those stored come from
        // before, and the last ones from "l" after it: three stored and two in "l" give five.
        ValueList actions = ActionsOf(before[QString::number(*hand)]);
        for (Value& action : ActionsOf(after[u"l"])) actions.push_back(std::move(action));
        Value& hands = match.EditMap()["hands"];
        if (!hands.IsMap()) hands = ValueMap();
        hands.EditMap()[QString::number(HandInMatch(before, *hand))] =
            ValueMap{{"a", std::move(actions)}, {"h", after[QString::number(*hand)]}};
    }
    // With 5 matches begun, this erases 3, then 2 and so on down to the first id that has no
    // notes; 5 and 4 stay.
    for (std::int64_t old = begun - matchesKept; old >= 0 && notes.EditMap().Contains(HistoryIdOf(roomId, old));
         --old) {
        notes.EditMap().Erase(HistoryIdOf(roomId, old));
    }
    if (notes != original) tree.Put(roots::hands, roomId, notes);
}

}  // namespace tavlo::server
