#pragma once

#include "platform/base/value.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Documents;
class GroupCommit;
class Store;
class Tree;

// Carries out the commands that the operator has left in the store. Going through the server, rather than straight
// into its rows, they reach listeners and never collide with a player's write.
class OperatorDesk {
public:
    OperatorDesk(const Clock& clock, Store& store, GroupCommit& commits, Documents& documents, Tree& tree)
        : clock(clock), store(store), commits(commits), documents(documents), tree(tree) {}

    static Value AdminCommand(const QString& userId);
    static Value TournamentCommand(const ValueMap& node);

    // Commands stay in the store until they are committed, so after a failure the next call tries again.
    void RunPending();

private:
    void Promote(const QString& userId);
    void Announce(Value tournament);

    const Clock& clock;
    Store& store;
    GroupCommit& commits;
    Documents& documents;
    Tree& tree;
};

}  // namespace tavlo::server
