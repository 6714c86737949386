#pragma once

#include "server/rights/caller.h"

namespace tavlo::server {

// The fields of a match's history that hold its room, beside "history", "privateIds" and "id".
ValueMap RoomFieldsOf(const Value& history);

// The room beside a match's history is what a player's history page lists and what its replay sets the table with, so
// it must read as the game reads a room: every field in the form in which the room node holds it, as a member last
// saw the room while its match ran, which may be a little behind the node; the keys that are fixed for the room's
// life exactly as the node has them; and no more than a room node may hold. `room` is the node,
// `players` who held a seat while the match ran. Throws a Refusal with ErrorCode::Denied.
void CheckHistoryRoom(const Caller& caller, const Value& room, const Value& players, const Value& history);

}  // namespace tavlo::server
