#pragma once

#include "platform/base/value.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Tree;

// Whoever finishes a match writes its players' statistics, but the finishing write empties the seats. So the server
// notes who sits down while a match runs, and at its end hands that roster to the finisher, for one batch.
class MatchRosters {
public:
    MatchRosters(const Clock& clock, Tree& tree) : clock(clock), tree(tree) {}

    void OnRoomWritten(const QString& writerId, const QString& roomId, const Value& before, const Value& after);
    bool HasJustFinishedWith(const QString& finisherId, const QString& playerId) const;
    void Spend(const QString& finisherId);

private:
    const Clock& clock;
    Tree& tree;
};

}  // namespace tavlo::server
