/*
 * Sums a match's points by side. Each of the three results goes through SidesOf, so the sides, the
 * totals and the standings come in the same order, by team or by seat. Totals are taken from
 * match.scores and not added up from the rows.
 */
#include "games/dominoes/table/dominoes_scores.h"

#include <algorithm>
#include <numeric>

#include "games/dominoes/rules/dominoes_match.h"
#include "games/dominoes/rules/dominoes_rules.h"

namespace tavlo::dominoes {
namespace {

std::vector<Side> SidesOf(const DominoesMatch& match) { return match.HasTeams() ? TeamSides() : SeatSides(match); }

// Stricter than the shut-out that earns stars: not even the winner's partner may have scored.
bool OneSeatScoredAll(const Match& match) {
    // For scores of 0 or more, the sum equals the highest only when the others are all 0: 0, 120,
    // 0, 0 gives 120 and 120, but 5, 120, 0, 0 gives 125 and 120.
    return std::reduce(match.scores.begin(), match.scores.end()) == std::ranges::max(match.scores);
}

}  // namespace

ScoreFormat ScoreFormatOf(const DominoesMatch& match) {
    return {SidesOf(match), Text{"Score Limit: %1", "حد النقاط: %1"}.Arg(match.maxScore)};
}

ScoreSheet ScoreSheetOf(const DominoesMatch& match) {
    const std::vector<Side> sides = SidesOf(match);
    ScoreSheet sheet;
    for (const Side& side : sides) sheet.totals.push_back(side.Sum(match.scores));
    for (std::size_t hand = 0; hand < match.rounds.front().size(); ++hand) {
        if (std::ranges::all_of(sides, [&](const Side& side) { return side.PointsIn(match, hand) == 0; })) continue;
        QStringList& cells = sheet.rows.emplace_back();
        for (const Side& side : sides) cells << QString::number(side.PointsIn(match, hand));
    }
    return sheet;
}

MatchOutcome OutcomeOf(const DominoesMatch& match) {
    MatchOutcome outcome;
    for (const Side& side : SidesOf(match))
        outcome.standings.push_back({side, side.Sum(match.scores), DominoesRules().HasWon(side.seat, match)});
    if (OneSeatScoredAll(match)) outcome.special = Text{"Saaimah!", "صااايمة!"};
    return outcome;
}

}  // namespace tavlo::dominoes
