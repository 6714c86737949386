/*
 * Checks how a dominoes match is turned into its score sheet and into the outcome shown at its
 * end. Both work by side, so with four players the partners share one column and one standing.
 */
#include <gtest/gtest.h>

#include "games/dominoes/rules/fixtures.h"
#include "games/dominoes/table/dominoes_scores.h"
#include "support/printers.h"

namespace tavlo::dominoes {
namespace {

TEST(DominoesScores, PartnersShareAColumnAndAHandWithoutPointsHasNoRow) {
    DominoesMatch match(NodeFor(4));
    // The second hand gave nobody points and leaves no row. Seats 0 and 2 add up to 12 + 5 = 17 in
    // the first column, and seats 1 and 3 to 30 in the second.
    match.rounds = {{{{12, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 5, 0}, {0, 0, 0, 30}}}};
    match.scores = {12, 0, 5, 30};

    const ScoreSheet sheet = ScoreSheetOf(match);
    EXPECT_EQ(sheet.totals, (std::vector{17, 30}));
    EXPECT_EQ(sheet.rows, (std::vector<QStringList>{{"12", "0"}, {"5", "0"}, {"0", "30"}}));
}

TEST(DominoesScores, CrownsTheLeadersAndCheersOneSeatThatScoredAll) {
    struct Case {
        int players;
        std::vector<int> scores;
        std::vector<bool> crowned;
        bool saimah;
    };
    // The special outcome needs one seat to hold all the points: 30 and 30 from two partners win
    // without it, and so does 60 against 20. Sides level at 60 leave nobody crowned.
    const Case cases[] = {
        {2, {0, 0, 51, 0}, {false, true}, true},     {3, {20, 0, 0, 60}, {false, false, true}, false},
        {4, {0, 60, 0, 0}, {false, true}, true},     {4, {30, 0, 30, 0}, {true, false}, false},
        {4, {30, 60, 30, 0}, {false, false}, false},
    };
    for (const Case& c : cases) {
        DominoesMatch match(NodeFor(c.players));
        match.scores = c.scores;
        const MatchOutcome outcome = OutcomeOf(match);
        std::vector<bool> crowned;
        for (const MatchOutcome::Standing& standing : outcome.standings) crowned.push_back(standing.won);
        SCOPED_TRACE(testing::PrintToString(c.scores));
        EXPECT_EQ(crowned, c.crowned);
        EXPECT_EQ(outcome.special.has_value(), c.saimah);
    }
}

}  // namespace
}  // namespace tavlo::dominoes
