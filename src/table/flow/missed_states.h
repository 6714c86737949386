#pragma once

#include <optional>
#include <vector>

#include "core/match.h"

namespace tavlo {

// The states that lead from `last` to `live`, oldest first, made by replaying the actions in between on copies.
// Nothing when the live match does not hold all of those actions, or reads the same hand as part of another match;
// throws when one of them does not apply.
//
// A hand's last state takes the live scores. With `liveScores` those of the live hand do too.
std::optional<std::vector<MatchPtr>> MissedStates(const Match& last, const Match& live, bool liveScores);

}  // namespace tavlo
