#pragma once

#include "server/rights/caller.h"
#include "server/tree/node_write.h"

// Who may change a room's seats "p" and its lock "k". A seat only ever takes a member who is present, from himself
// or from the master's seat menu, so it holds "", " ", "robot" or somebody who joined the room himself.
namespace tavlo::server {

bool MaySeatAtCreation(const Caller& caller, const NodeWrite& write);
bool MayChangeSeats(const Caller& caller, const NodeWrite& write);
bool MayMoveLock(const Caller& caller, const NodeWrite& write);

}  // namespace tavlo::server
