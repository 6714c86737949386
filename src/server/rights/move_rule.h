#pragma once

#include "server/rights/caller.h"
#include "server/tree/node_write.h"

namespace tavlo::server {

// A write into a room's hands is judged by the title's rules, applied to the match as the room holds it: every action
// must be one that they allow, a hand's summary and the end of its match are what they compute, and the next deal is
// one that they read. An action is its seat's holder's while he plays, but anybody's at the table for a robot, an empty
// or an inactive seat, or once the holder's time for that turn has run out by the server's clock; and only such a late
// move flags the seat inactive, which its holder alone clears. Throws a Refusal with ErrorCode::Denied.
//
// The write must already continue its hand (see ContinuesTheHand).
void CheckMoves(const Caller& caller, const NodeWrite& room);

}  // namespace tavlo::server
