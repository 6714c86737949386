#pragma once

#include "server/rights/caller.h"

namespace tavlo::server {

// A match's history holds what its room's hands were, each written once: the actions and the summary as the server
// saw them played, and who sat where during a hand only as the game notes it, for a hand that was played; beside them
// the room as a member last saw it, in the form that the game reads (see CheckHistoryRoom). "privateIds", by which a
// player's history page finds it, names only those who held a seat while the match ran. Throws a Refusal.
// A history's time ("t"), which orders its players' history pages, is the server's: the server's clock at every write
// that records a hand that it lacked, the first included, and again at the commit that finishes its match (see
// MatchHistories), so a match that ends or is abandoned at any point is dated by its last hand. The game rewrites the
// room beside the hands with each hand, "t" among its fields; a member's "t" is never taken, and a write that records
// no new hand, such as the seat changes that a player adds to a hand there, keeps the stored time rather than being
// refused.
Value WithHistoryTime(const Caller& caller, const Value& before, Value after);

void CheckHistoryWrite(const Caller& caller, const QString& historyId, const Value& before, const Value& after);

}  // namespace tavlo::server
