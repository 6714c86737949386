#pragma once

#include "games/common/end/match_outcome.h"

// What the scoreboard and the end panel say of a match.
namespace tavlo::zamrok {

class ZamrokMatch;

ScoreFormat FormatOf(const ZamrokMatch& match);
// A hand that cost nobody anything has no row; the penalties of the running one have their own.
ScoreSheet SheetOf(const ZamrokMatch& match);
MatchOutcome OutcomeOf(const ZamrokMatch& match);

// The hand before this deal put the seat out, and the others play on.
bool JustEliminated(const ZamrokMatch& match, Seat seat);

}  // namespace tavlo::zamrok
