#pragma once

#include "server/rights/caller.h"
#include "server/tree/node_write.h"

namespace tavlo::server {

// Whether the write that adds the caller's own entry to an existing room's "u" is a join that the room lets him make.
// A join without a seat is a spectator's, or that of one who has a place there already: a seat, a reservation, an
// accepted request, an invitation, the room itself, a place in its tournament, or a visit that his going out ended; in
// a room that the lobby does not list, whoever could take a seat that is free for him. A join that takes a seat goes by
// the room's seating and minimum rank. A banned account joins nowhere.
bool MayJoin(const Caller& caller, const NodeWrite& write);

}  // namespace tavlo::server
