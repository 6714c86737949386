#pragma once

#include <optional>

#include "server/rights/caller.h"

// Who may write what in "Users".
namespace tavlo::server {

struct Title;

// The document after the write. Throws a Refusal.
Value WriteUser(const Caller& caller, const Value& before, const DocumentWrite& write);

// What accepting a friend request in this write, which the write has passed, does to the accepter's own requests.
std::optional<DocumentWrite> RequestsUsedUp(const Caller& caller, const DocumentWrite& write);

// What a finished match counts, which the server writes in the commit that finishes it: a top-level field of "Users".
// Stars are not among them, since the player's own game also gives him some.
bool IsMatchStatistic(const QString& field, const Title& title);

// Whether the write uses up the caller's rating of its target for the match they finished together.
bool RatesPlayer(const Caller& caller, const DocumentWrite& write);

}  // namespace tavlo::server
