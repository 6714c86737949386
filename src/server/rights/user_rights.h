#pragma once

#include <optional>

#include "server/rights/caller.h"

// Who may write what in "Users".
namespace tavlo::server {

// The document after the write. Throws a Refusal.
Value WriteUser(const Caller& caller, const Value& before, const DocumentWrite& write);

// What accepting a friend request in this write, which the write has passed, does to the accepter's own requests.
std::optional<DocumentWrite> RequestsUsedUp(const Caller& caller, const DocumentWrite& write);

// Whether the write uses up the caller's right to count a finished match in others' statistics.
bool CountsMatch(const Caller& caller, const DocumentWrite& write);

// Whether the write uses up the caller's rating of its target for the match they finished together.
bool RatesPlayer(const Caller& caller, const DocumentWrite& write);

}  // namespace tavlo::server
