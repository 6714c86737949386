/*
 * Checks the ordering, checked reads and copying of the dynamic Value type, and how GetList reads
 * lists out of it. Typed reads throw on a mismatch, while subscripts give null.
 */
#include "platform/base/value.h"

#include <gtest/gtest.h>

#include "platform/base/utility.h"
#include "support/printers.h"

namespace tavlo {
namespace {

TEST(Value, KeysAreOrderedIntegersFirstAndTheLastDuplicateStays) {
    // Whole numbers sort by value, so 9 comes before 10. "07" is not how 7 is written, so it
    // counts as text, and text sorts by character code, with B before b.
    const Value map = ValueMap{{"b", 1}, {"10", 2}, {"07", 3}, {"9", 4}, {"-1", 5}, {"B", 6}, {"9", 7}};
    EXPECT_EQ(map.ToString(), "{-1: 5, 9: 7, 10: 2, 07: 3, B: 6, b: 1}");
}

TEST(Value, ReadsAreChecked) {
    EXPECT_THROW(Value("7").AsInteger(), DecodeError);
    // Fits 64 bits but not an int, so it throws instead of being cut short.
    EXPECT_THROW(Value(std::int64_t{1} << 40).AsInt(), DecodeError);
    EXPECT_THROW(ValueMap().At("k"), DecodeError);
    // Subscripting a number gives null, and so does subscripting that null, so a chain of reads
    // needs no checks between.
    EXPECT_TRUE(Value(3)["a"]["b"].IsNull());
}

TEST(Value, EditingACopyLeavesTheOriginal) {
    const Value original = ValueMap{{"p", ValueList{"a", "b"}}};
    Value copy = original;
    // Edits at both levels, so the nested list must be separate from the original's too, and not
    // only the outer map.
    copy.EditMap()["p"].EditList()[1] = "c";
    EXPECT_EQ(original["p"]["1"], "b");
    EXPECT_EQ(copy, Value(ValueMap{{"p", ValueList{"a", "c"}}}));
}

TEST(Utility, GetListReadsListsAndIndexMaps) {
    const ValueMap node{{"list", ValueList{5}}, {"map", ValueMap{{"1", 7}, {"3", nullptr}}}, {"number", 9}};
    EXPECT_EQ(GetList(node, "list", 4, 3), (ValueList{5, 3, 3, 3}));
    EXPECT_EQ(GetList(node, "map", 4, 0), (ValueList{0, 7, 0, nullptr}));
    // No default is given here, so the four places hold empty values.
    EXPECT_EQ(GetList(node, "number", 4), ValueList(4));
}

}  // namespace
}  // namespace tavlo
