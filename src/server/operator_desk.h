#pragma once

#include "platform/base/value.h"

namespace tavlo::server {

class Documents;
class GroupCommit;
class Store;

// Carries out the commands that the operator has left in the store. Going through the server, rather than straight
// into its rows, they reach listeners and never collide with a player's write.
class OperatorDesk {
public:
    OperatorDesk(Store& store, GroupCommit& commits, Documents& documents)
        : store(store), commits(commits), documents(documents) {}

    static Value AdminCommand(const QString& userId);

    // Commands stay in the store until they are committed, so after a failure the next call tries again.
    void RunPending();

private:
    void Promote(const QString& userId);

    Store& store;
    GroupCommit& commits;
    Documents& documents;
};

}  // namespace tavlo::server
