/*
 * Checks the rules that can be asked of bare tiles without a match: the open ends, what may open
 * or join a line, what tiles are worth and which deals are refused. Codes have a digit for each
 * half, and 7 is a blank.
 */
#include <gtest/gtest.h>

#include "games/dominoes/rules/deal.h"
#include "games/dominoes/rules/fixtures.h"

namespace tavlo::dominoes {
namespace {

TEST(DominoesLine, EndsFollowFromTheNeighbours) {
    // An end is the number not shared with the neighbour: in 37, 13 the 3 is shared, which leaves
    // 7 and 1.
    const std::pair<Codes, Ends> cases[] = {{{36}, {3, 6}},     {{33}, {3, 3}},     {{13, 33, 36}, {1, 6}},
                                            {{16, 66}, {1, 6}}, {{66, 16}, {6, 1}}, {{37, 77}, {3, 7}},
                                            {{37, 13}, {7, 1}}};
    for (const auto& [line, ends] : cases) EXPECT_EQ(GetEnds(TilesOf(line)), ends) << testing::PrintToString(line);
    EXPECT_FALSE(GetEnds({}));
}

TEST(DominoesLine, OpensWithADoubleButNeverTheDoubleBlank) {
    EXPECT_FALSE(IsCardAllowedFirst(doubleBlank, TilesOf({77, 24})));
    // The 77 does not count as a double held, so 24 may open; beside 55 it may not.
    EXPECT_TRUE(IsCardAllowedFirst(Tile(24), TilesOf({77, 24})));
    EXPECT_FALSE(IsCardAllowedFirst(Tile(24), TilesOf({55, 24})));
    EXPECT_TRUE(IsCardAllowedFirst(Tile(11), TilesOf({55, 11})));
}

TEST(DominoesLine, AHandCanPlayWhatMatchesAnEnd) {
    EXPECT_TRUE(CanPlay({}, TilesOf({77})));
    EXPECT_TRUE(CanPlay(TilesOf({36}), TilesOf({13})));
    EXPECT_FALSE(CanPlay(TilesOf({13, 36}), TilesOf({22, 45, 77})));
}

TEST(DominoesTiles, OnlyTheDoubleBlankHasTheBlankScore) {
    const std::tuple<int, int, int> values[] = {{77, 25, 25}, {77, 0, 0}, {67, 25, 6}, {66, 0, 12}};
    for (const auto& [code, blankScore, pips] : values) EXPECT_EQ(GetDominoValue(Tile(code), blankScore), pips);
    // 25 for the double blank, 6 for 67 and 12 for 66 make 43.
    EXPECT_EQ(GetTotalValue(TilesOf({77, 67, 66}), 25), 43);
    EXPECT_EQ(GetTotalValue({}, 25), 0);
}

TEST(DominoesDeal, RefusesLopsidedHandsAndDealsWithoutADouble) {
    // Five sixes or five doubles in a hand are refused, and four are not. The last hand fails
    // because neither player holds a double; the 44 left over does not help.
    const std::pair<Codes, bool> secondHands[] = {{{66, 56, 46, 36, 57, 47, 37}, true},
                                                  {{66, 56, 46, 36, 26, 47, 37}, false},
                                                  {{11, 22, 33, 77, 56, 47, 37}, true},
                                                  {{11, 22, 33, 77, 55, 47, 37}, false},
                                                  {{67, 56, 46, 36, 57, 47, 37}, false}};
    for (const auto& [hand, fair] : secondHands) {
        Codes order{12, 13, 14, 23, 24, 25, 35};
        order.insert(order.end(), hand.begin(), hand.end());
        order.push_back(44);
        EXPECT_EQ(Validate(TilesOf(order), PlayerCode::Two), fair) << testing::PrintToString(hand);
    }
}

}  // namespace
}  // namespace tavlo::dominoes
