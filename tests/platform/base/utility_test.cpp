/*
 * Checks the small helpers: reading a list in several stored shapes, comparing and printing
 * values, choosing the project by name, and the limits of a random range.
 */
#include "platform/base/utility.h"

#include <gtest/gtest.h>

#include "platform/base/project.h"
#include "platform/base/random.h"
#include "support/printers.h"

namespace tavlo {
namespace {

TEST(UtilityTest, GetListReadsASeatArrayInAnyShape) {
    // Read with a size of 4 and a default of 3. A short list is filled up, a longer one is not
    // cut, and a map is read by its index keys, where a stored null stays null. A lone number is
    // ignored.
    const std::pair<Value, ValueList> cases[] = {
        {ValueList{5}, {5, 3, 3, 3}},
        {ValueList{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {ValueMap{{"1", 7}, {"3", nullptr}}, {3, 7, 3, nullptr}},
        {12, {3, 3, 3, 3}},
    };
    for (const auto& [stored, expected] : cases) EXPECT_EQ(GetList({{"i", stored}}, "i", 4, 3), expected) << stored;
    EXPECT_EQ(GetList({}, "i", 2, 3), (ValueList{3, 3}));
}

TEST(UtilityTest, ComparesJoinsAndPrints) {
    EXPECT_TRUE(IsEquivalent(std::vector{1, 2, 2}, std::vector{2, 1, 2}));
    // Same length and same distinct values, but different counts, so a comparison as sets would
    // not do.
    EXPECT_FALSE(IsEquivalent(std::vector{1, 2, 2}, std::vector{1, 1, 2}));
    // A null joins as nothing, while DeepPrint writes it out as <null>.
    EXPECT_EQ(Join(", ", ValueList{1, nullptr, "x"}), "1, , x");
    EXPECT_EQ(DeepPrint(ValueMap{{"a", ValueList{1, nullptr}}}), "{\na:   [\n  [0]:     1\n  [1]: <null>\n  ],\n}\n");
}

TEST(ProjectSelectorTest, OnlyAnExactNameSelectsATitle) {
    EXPECT_EQ(ProjectSelector("Whist").projectName(), "WHIST");
    // The wrong case is no match, and Zamrok is the fallback.
    EXPECT_EQ(ProjectSelector("whist").project(), Project::Zamrok);
}

TEST(RandomTest, ARangeHoldsItsLowEndAndNotItsHighOne) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range gives its low end.
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace tavlo
