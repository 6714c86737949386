#pragma once

#include <functional>

#include "platform/base/value.h"

namespace tavlo::server {

struct Title;

// What a finished match is read with, besides its room.
struct FigureSources {
    const Title& title;
    // The stars in that player's account, where he has one.
    std::function<Value(const QString& userId)> accountStars;
    // The operator's "leave_penalty", before the rank's multiplier.
    int leavePenalty;
};

// Reads a room's finished match as the title's rules read it, and gives for each human who held a seat what the
// finishing client writes into his "Users": {"fields": {counter: increment}, "stars": [step, ...], "with": {id: true}}.
// The stars step follows from the stars that the finisher knew him by, which are those of the room's short map or, if
// the finisher saw them change since, his account's; so each gives one step that is taken. "with" holds the other
// humans of "playedWith". Nobody is there who gets nothing, and nothing at all when the match cannot be read.
//
// `roster` holds, for each seat, the last who held it while the match ran: {"<seat>": {"i": id, "s": stars}}. The
// weekly counters fall in the week of the room's time as the finisher last saw it, in `before` his finishing write.
ValueMap ReadFinishedMatch(const FigureSources& sources, const Value& before, const Value& room, const Value& roster);

// Whether a write of a room ends its match as the game's finishing client does: the hand's last actions, which travel
// in "l", end the match that the room held before, and every seat is emptied, blank where that match takes no part.
bool EndsTheMatch(const Title& title, const Value& before, const Value& after);

// What a tournament table's client writes of its finished match: {"r": whether seat 0's side won, "s": the scores}.
// Null unless the room's match has ended.
Value ReadTableResult(const Title& title, const Value& room);

}  // namespace tavlo::server
