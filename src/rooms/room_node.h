#pragma once

#include <optional>

#include "core/action.h"
#include "rooms/room.h"

// The shapes that are written into a room node. An update is a flat map from paths below the node to values.
namespace tavlo {

class Match;
class Prefs;

// The lobby value "q" of a room that is not listed, or whose match has started.
inline constexpr int unlistedQuery = 100;

// The mode of a quick-hand room; nothing for an ordinary one.
using QuickHand = std::optional<int>;

// The lobby value "q". It is laid out so that what a rank may enter is one range.
int GetRoomQuery(RoomLock locked, Seating seating, int minRank, QuickHand quickHand);

// The node of a new room, without its deal. A quick-hand room always has the default settings.
ValueMap CreateRoomDict(const GameRules& rules, const Prefs& prefs, const QString& hostId, bool useDefaults,
                        QuickHand quickHand, Instant now);

// Completes a new room's node with the first deal of its first match.
void AddFirstDeal(ValueMap& node, const Action& deal);

// Starts the match that follows the room's current one.
void AddMatchStart(ValueMap& update, const Room& room);

struct JoinFields {
    QString userId;
    ValueMap shortMap;
    Seat seat;                   // None joins without sitting down.
    const Room* room = nullptr;  // When it is known, a seated join raises its counter and may start its match.
    bool newRoom = false;
    bool offline = false;
};

ValueMap CreateJoinFields(ValueMap update, const JoinFields& join);

// What follows the last action of a hand.
struct HandEnd {
    qint64 summary;
    Action nextDeal;
    bool endsMatch = false;
};

// Actions that are written together.
struct Move {
    Actions actions;
    Seat inactive = {};  // To be flagged: the move was played for its absent player.
    std::optional<HandEnd> handEnd = {};
};

// The paths that put a move after the present state of the match.
ValueMap MoveFields(const Match& match, const Move& move);

// Merges an update into a local copy of a node. Paths have one or two levels, the second a number, and lists are padded
// with zeros: good enough to rebuild a match from, but not what the server does.
ValueMap DeepUpdate(ValueMap snapshot, const ValueMap& update);

}  // namespace tavlo
