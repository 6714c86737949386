#pragma once

#include "server/rights/caller.h"
#include "server/tree/node_write.h"

namespace tavlo::server {

// Players register, withdraw and report their table's result. The rest of a tournament is the server's.
bool MayWriteTournament(const Caller& caller, const NodeWrite& write);

}  // namespace tavlo::server
