#pragma once

#include "platform/base/value.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class MatchCache;
class Tree;
struct NodeWrite;

// What the server remembers of a room's match beyond what the room keeps, for judging the writes that follow:
// when the current turn began, by the server's clock, and each ended hand of the current and the previous match, with
// all its actions (the room keeps only the summary), for the match's history.
//
// roots::turns/room: {"turn": the match's turnStart, "at": Unix milliseconds}.
// roots::hands/room: {history id: {"players": {id: true}, "hands": {"<H>": {"a": [actions], "h": summary}}}}.
class HandNotes {
public:
    HandNotes(const Clock& clock, Tree& tree, MatchCache& matches) : clock(clock), tree(tree), matches(matches) {}

    void OnRoomWritten(const NodeWrite& write);

private:
    const Clock& clock;
    Tree& tree;
    MatchCache& matches;
};

// A match's history is named after its room and the number of matches begun there.
QString HistoryIdOf(const QString& roomId, std::int64_t matchesBegun);
// The history of the match that the room holds, or held last.
QString HistoryIdOf(const QString& roomId, const Value& room);

}  // namespace tavlo::server
