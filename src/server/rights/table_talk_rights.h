#pragma once

#include "server/rights/caller.h"
#include "server/tree/node_write.h"

namespace tavlo::server {

// A room's table talk is one value that its members replace: an emoji or a typing mark, a line of text or a voice
// notice, each naming its writer as the others show it. Throws a Refusal unless the writer says it as himself, and
// only what the room's settings let its members say; a voice notice only for a join of the room's voice that he has
// not yet told.
void CheckTableTalkWrite(const Caller& caller, const NodeWrite& write);

}  // namespace tavlo::server
