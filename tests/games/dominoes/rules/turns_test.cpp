/*
 * Checks what makes up one dominoes turn: the robot's choice of a move, the draws and passes that
 * follow from it, and the legality of single actions. Positions give the hands by seat, then the
 * line and the boneyard.
 */
#include <gmock/gmock.h>

#include "games/dominoes/rules/fixtures.h"
#include "games/dominoes/rules/robot.h"
#include "platform/base/random.h"

namespace tavlo::dominoes {
namespace {

// Asks for the move made in place of a player who ran out of time, which should flag that seat as
// inactive.
Turn TimeOut(const DominoesMatch& match) {
    Random random(1);
    return DominoesRules().RobotTurn(match, {.penalty = true}, random);
}

TEST(DominoesRobot, PrefersTheLeftEndAndOpensWithItsBestDouble) {
    const std::tuple<Codes, Codes, Move> cases[] = {{{46, 13}, {36}, {Tile(13), End::Left}},
                                                    {{46}, {36}, {Tile(46), End::Right}},
                                                    {{12, 77, 22, 55}, {}, {Tile(55), End::Left}},
                                                    {{77, 34, 12}, {}, {Tile(34), End::Left}}};
    for (const auto& [hand, line, move] : cases) EXPECT_EQ(GetMove(TilesOf(hand), TilesOf(line)), move);
}

TEST(DominoesTurn, CarriesTheDrawsAndPassesThatItForces) {
    // After 34 the line is open at 4 and 6. Seat 2 holds 11, draws 12 and 22 without a fit, and
    // its third draw action is a pass because the boneyard is empty. Seat 0 can then play 46.
    const Turn turn = TimeOut(Position(2, {{{46, 34}, {}, {11}}}, {36}, {12, 22}));
    EXPECT_THAT(turn.actions, testing::ElementsAre(Action(34 << 3 | 2), DrawTile(), DrawTile(), DrawTile()));
    EXPECT_EQ(turn.after->turn, Seat(0));
    EXPECT_EQ(turn.inactive, Seat(0)) << "not the seat that passed last";
}

TEST(DominoesTurn, StopsAtABlockedLineAndAfterALoneDraw) {
    // Playing 34 leaves 4 and 6 open against 22 and 11, so the hand ends without a pass being
    // added.
    const Turn blocking = TimeOut(Position(2, {{{34, 22}, {}, {11}}}, {36}));
    EXPECT_EQ(blocking.actions.size(), 1u);
    EXPECT_TRUE(blocking.after->RoundOver());
    // The drawn 12 does not fit either, yet the turn ends there, with 15 still in the boneyard.
    EXPECT_EQ(TimeOut(Position(2, {{{22}, {}, {11}}}, {36}, {12, 15})).actions, Actions{DrawTile()});
}

TEST(DominoesTurn, AllowsOnlyAFittingTileOrAForcedDraw) {
    const DominoesRules rules;
    const DominoesMatch match = Position(2, {{{13, 22}, {}, {35}}}, {36}, {12});
    EXPECT_TRUE(rules.IsLegal(match, Play(Tile(13), End::Left)));
    // 13 has no 6 for the right end, 35 lies in the other hand, and drawing is refused while 13
    // can be played.
    for (const Action& action : {Play(Tile(13), End::Right), Play(Tile(35), End::Left), DrawTile()})
        EXPECT_FALSE(rules.IsLegal(match, action)) << action.Code();

    DominoesMatch opening = Position(4, {{{12}, {13}, {14}, {15}}}, {});
    EXPECT_FALSE(rules.IsLegal(opening, DrawTile()));
    // Giving the opening to the partner is refused while the scores are zero and becomes legal
    // once points have been made.
    opening.scores[1] = 5;
    EXPECT_TRUE(rules.IsLegal(opening, DrawTile()));
}

}  // namespace
}  // namespace tavlo::dominoes
