#pragma once

#include "server/rights/caller.h"
#include "server/tree/node_write.h"

namespace tavlo::server {

// A room's packed settings, "g" of the match and "h" of the room, hold only values that the title's pages offer, as
// its rules list them, and "g" only as the title packs it. Throws a Refusal that names the first setting that holds
// another, for a creation or a write that changes them.
void CheckSettings(const Caller& caller, const NodeWrite& w);

}  // namespace tavlo::server
