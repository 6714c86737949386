#pragma once

#include "core/match.h"
#include "rooms/room.h"

// What the client that finishes an online match writes about it.
namespace tavlo {

struct FinishedMatch {
    RoomPtr room;
    SeatedUsers players;  // As last seen: one who left keeps their place here.
    MatchPtr match;       // With the last hand's summary counted.
    Instant time;
    int leavePenalty;
};

// The fields that take a room out of play and clear its seats.
ValueMap FinishFields(const Match& match);

// The increments of the "Users" document of the human in that seat. Empty for a robot, an empty seat, and a player who
// left a room where leaving is free.
ValueMap PlayerStatistics(const GameRules& rules, const FinishedMatch& finished, Seat seat);

// Where a tournament table's result goes, and what it is.
QString TournamentResultPath(const QString& roomId);
ValueMap TournamentResult(const GameRules& rules, const Match& match);

}  // namespace tavlo
