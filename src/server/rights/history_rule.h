#pragma once

#include "server/rights/caller.h"

namespace tavlo::server {

// A match's history holds what its room's hands were, each written once: the actions and the summary as the server
// saw them played, and who sat where during a hand only as the game notes it, for a hand that was played; beside them
// the room as a member last saw it, in the form that the game reads (see CheckHistoryRoom). "privateIds", by which a
// player's history page finds it, names only those who held a seat while the match ran. Throws a Refusal.
void CheckHistoryWrite(const Caller& caller, const QString& historyId, const Value& before, const Value& after);

}  // namespace tavlo::server
