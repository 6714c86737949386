#pragma once

#include "server/tree/node_write.h"

namespace tavlo::server {

// Any member may play for a robot or for a player whose time has run out, so two often write the same turn at once.
// Were both taken, turns of different length would splice, or a late move would turn a summary back into a list of
// actions, and the room would never decode again. So a write must take up the hand exactly where it stands.
// True as well for a write that touches no hand.
bool ContinuesTheHand(const NodeWrite& room);

}  // namespace tavlo::server
