#pragma once

#include <functional>

#include "core/seat.h"
#include "platform/base/value.h"

namespace tavlo {
class GameRules;
}

namespace tavlo::server {

struct Title;

// What a finished match is read with, besides its room.
struct FigureSources {
    const GameRules& rules;
    // The stars on that player's account, none counting as 0; null where he has no account.
    std::function<Value(const QString& userId)> accountStars;
    // The operator's "leave_penalty", before the rank's multiplier.
    int leavePenalty;
    // The server's clock at the commit that finishes the match, whose week the weekly counters fall in.
    Instant now;
};

// What the server adds to a figure that stands at `current` when its own write means to add `step`. Clients read these
// figures as 32-bit numbers, so the sum stops at the ends of that range, or where the figure already lies beyond them,
// where it is; it never passes the ends of the 64-bit range, and so the server's own writes never refuse.
std::int64_t CountedStep(std::int64_t current, std::int64_t step);

// Reads a room's finished match as the title's rules read it, and gives for each human who held a seat what it counts
// in his "Users": {"fields": {counter: increment}, "with": {id: short map}}. "stars" is among the counters, the step
// that follows from the stars on his account; "with" holds the other humans of "playedWith". Nobody is there who gets
// nothing or has no account, and nothing at all when the match cannot be read. No step of the stars takes them past
// either end of the 64-bit range, whatever the account holds.
//
// `roster` holds, for each seat, the last who held it while the match ran: {"<seat>": {"i": id, "m": short map}}, and
// under "gone" those who went out of the room while they held a seat that another could then take: {id: seat}. Such a
// player is counted as one who left, unless he held a seat again by the end.
ValueMap ReadFinishedMatch(const FigureSources& sources, const Value& room, const Value& roster);

// The key of those who left, beside the seats.
inline constexpr QStringView goneFromTheRoster = u"gone";

// A roster's entries.
QString HolderOf(const Value& roster, Seat seat);
bool IsHuman(const QString& holder);
// Each human whom the end of the match counts, once: the seats' last holders, then those who left.
QStringList CountedHumans(const Value& roster);

// Whether a write of a room ends its match as the game's finishing client does: the hand's last actions, which travel
// in "l", end the match that the room held before, and every seat is emptied, blank where that match takes no part.
bool EndsTheMatch(const Title& title, const Value& before, const Value& after);

// What a tournament table's finished match decides: {"r": whether seat 0's side won, "s": the scores}.
// Null unless the room's match has ended.
Value ReadTableResult(const Title& title, const Value& room);

}  // namespace tavlo::server
