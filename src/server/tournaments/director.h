#pragma once

#include <QStringList>

#include "platform/base/random.h"
#include "platform/base/value.h"
#include "server/base/title.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Documents;
class GroupCommit;
class Pushes;
class RoomKeeper;
class Tree;
struct Options;

// Runs the tournaments. All that it knows is in their nodes and each step is one commit, so a restart neither skips a
// step nor repeats one.
class TournamentDirector {
public:
    struct Context {
        const Options& options;
        const Clock& clock;
        GroupCommit& commits;
        Tree& tree;
        Documents& documents;
        RoomKeeper& keeper;
        const Pushes& pushes;
    };

    explicit TournamentDirector(const Context& context);

    // Takes the steps that are due. After a failed commit they still are.
    void RunDue();

private:
    // Each changes the tournament in place and writes whatever else goes with that.
    void Step(Value& tournament);
    void Begin(Value& tournament);
    void MakeRound(Value& tournament, const QStringList& field);
    void JudgeTables(Value& tables, bool timeIsUp);
    void Pay(const QString& userId, const Value& rewards);
    void Drop(Value& tournament);

    Context context;
    const Title title;
    Random random;
};

}  // namespace tavlo::server
