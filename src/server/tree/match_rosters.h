#pragma once

#include "platform/base/value.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Configuration;
class Documents;
class Tree;
struct Title;

// Whoever finishes a match writes its players' statistics, but the finishing write empties the seats. So the server
// notes who holds each seat while a match runs, and at its end reads the match as the title's rules do: the finisher
// may then write exactly those figures, in one batch, and each member who saw the end may rate each human who played.
// A tournament's table keeps its result as the match gave it then.
class MatchRosters {
public:
    MatchRosters(const Clock& clock, Tree& tree, const Title& title, Documents& documents,
                 const Configuration& configuration)
        : clock(clock), tree(tree), title(title), documents(documents), configuration(configuration) {}

    void OnRoomWritten(const QString& writerId, const QString& roomId, const Value& before, const Value& after);

    // What that finisher may write of that player (see ReadFinishedMatch), or null.
    Value FiguresOf(const QString& finisherId, const QString& playerId) const;
    void Spend(const QString& finisherId);

    bool MayRate(const QString& raterId, const QString& targetId) const;
    void SpendRating(const QString& raterId, const QString& targetId);

private:
    void Finish(const QString& writerId, const Value& before, const Value& room, const Value& roster);

    const Clock& clock;
    Tree& tree;
    const Title& title;
    Documents& documents;
    const Configuration& configuration;
};

}  // namespace tavlo::server
