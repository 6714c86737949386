/*
 * Checks the tables that turn stars and ratings into ranks, and the short form of large numbers.
 * The cases sit on both sides of the thresholds, because stars must exceed theirs while a rating
 * only has to reach its own.
 */
#include "core/ranks.h"

#include <gtest/gtest.h>

#include "core/kilo_format.h"
#include "support/printers.h"

namespace tavlo {
namespace {

TEST(Ranks, NeedMoreStarsThanTheirThreshold) {
    const std::tuple<qint64, const char*, float, float> cases[] = {
        {-5, "D", 2, -0.3f},        {500, "D", 2, -0.3f},        {501, "C", 4, -1},
        {3'001, "B", 8, -2},        {10'001, "A", 16, -4.8f},    {50'001, "S", 32, -9.6f},
        {100'001, "G", 64, -25.6f}, {10'000'000, "X", 100, -40}, {10'000'001, "Ω", 200, -100}};
    for (const auto& [stars, letter, win, loss] : cases) {
        EXPECT_EQ(GetRankFromStars(stars), letter);
        EXPECT_FLOAT_EQ(GetResultMultiplier(true, stars), win);
        EXPECT_FLOAT_EQ(GetResultMultiplier(false, stars), loss);
    }
}

TEST(Ranks, HaveAnswersAtTheTopAndForUnknownLetters) {
    EXPECT_EQ(GetNextRank("Ω"), "");
    EXPECT_EQ(GetNextRankStars("Ω"), 0);
    // An unknown letter is treated like the lowest rank, so the next one is C at 500 stars.
    EXPECT_EQ(GetNextRank("Q"), "C");
    EXPECT_EQ(GetNextRankStars("Q"), 500);
    EXPECT_EQ(GetRankStars("Q"), 0);
    EXPECT_EQ(GetLoseMultiplier(""), -1.0f);
    // There are eight ranks, so 7 is the last index.
    EXPECT_THROW(GetRankFromIndex(8), std::out_of_range);
}

TEST(RatingLevels, AreReachedAtTheirRating) {
    // With 9 as the second argument even a high rating gives level 0; the loop below passes 10 and
    // gets real levels.
    EXPECT_EQ(GetRankFromElo(3000, 9), 0);
    for (int level = 2; level <= 15; ++level) {
        EXPECT_EQ(GetRankFromElo(GetRankElo(level), 10), level);
        EXPECT_EQ(GetRankFromElo(GetRankElo(level) - 1, 10), level - 1);
    }
    EXPECT_EQ(GetNextRankElo(15), 0);
    EXPECT_EQ(GetRankElo(1), 100);
}

TEST(KiloFormat, KeepsAboutFourDigits) {
    const std::pair<qint64, const char*> cases[] = {{9'999, "9,999"},    {10'000, "10k"},      {12'345, "12.35k"},
                                                    {123'456, "123.5k"}, {1'234'567, "1.23M"}, {123'456'789, "123.5M"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(KiloFormat(number), text);
}

}  // namespace
}  // namespace tavlo
