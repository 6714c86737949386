#pragma once

#include "games/common/end/match_outcome.h"

// What the scoreboard and the end panel show of a match.
namespace tavlo::dominoes {

class DominoesMatch;

ScoreFormat ScoreFormatOf(const DominoesMatch& match);
// A hand in which nobody scored has no row.
ScoreSheet ScoreSheetOf(const DominoesMatch& match);
MatchOutcome OutcomeOf(const DominoesMatch& match);

}  // namespace tavlo::dominoes
