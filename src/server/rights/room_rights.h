#pragma once

#include "server/rights/caller.h"
#include "server/tree/node_write.h"

namespace tavlo::server {

// Throws a Refusal: ErrorCode::Conflict for a write that another has overtaken, else ErrorCode::Denied.
void CheckRoomWrite(const Caller& caller, const NodeWrite& write);

}  // namespace tavlo::server
