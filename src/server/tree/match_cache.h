#pragma once

#include <map>

#include "core/match.h"
#include "platform/base/value.h"

namespace tavlo::server {

struct Title;

// Reading a room's match replays its current hand, and every move is judged on the match before it and after it. So
// the match of each room's node is kept while the node stays as it is: the node that a write stores is the one that
// the next write finds. An entry stands for the node's whole value, not for what the tree holds, so one that a change
// left behind as it was given up is never taken for the stored match; it needs no undo.
class MatchCache {
public:
    explicit MatchCache(const Title& title) : title(title) {}

    // A copy of the match that the node holds, the caller's to change. Throws when it cannot be read.
    MatchPtr Read(const QString& roomId, const Value& room);
    void Forget(const QString& roomId) { entries.erase(roomId); }

private:
    struct Entry {
        Value room;
        MatchPtr match;
    };

    const Title& title;
    std::map<QString, Entry> entries;
};

}  // namespace tavlo::server
