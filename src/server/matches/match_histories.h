#pragma once

#include "platform/base/value.h"
#include "platform/wire/document.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Documents;
class Tree;

// A match's history is the clients' to write, hand by hand, but the only client that saw a hand whole may be gone
// before it wrote it. So in the commit of the write that finishes a match, the server writes into its history every
// ended hand that its notes hold and the history lacks, as the game would have written it; a hand that is there stays.
// It writes the hands in their order for as long as the document stays within its bound, which the room beside them,
// no larger than a room node, leaves ample room for.
class MatchHistories {
public:
    MatchHistories(const Clock& clock, Tree& tree, Documents& documents)
        : clock(clock), tree(tree), documents(documents) {}

    // For use inside the change of the GroupCommit that writes the room, once the hand notes have heard of the write.
    void OnRoomWritten(const QString& roomId, const Value& before, const Value& after);
    // The history that a write of the running room which ends its match has the server go through.
    static DocumentPath Recorded(const QString& roomId, const Value& before);

private:
    const Clock& clock;
    Tree& tree;
    Documents& documents;
};

}  // namespace tavlo::server
