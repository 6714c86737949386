/*
 * Checks how a Match is read from a node of keyed values, which nodes it refuses and how two
 * matches are ordered. BareMatch supplies the overrides with as little behaviour as possible, so
 * that the results come from the shared base class.
 */
#include "core/match.h"

#include <gmock/gmock.h>

#include "platform/base/value.h"

namespace tavlo {
namespace {

using testing::ElementsAre;

// A game that only counts its actions.
struct BareMatch : Match {
    // The base must read the node first, because the count `a` starts from the actions it found
    // there.
    explicit BareMatch(const ValueMap& node) : Match(node), summaries(Summaries(node)) { a = std::ssize(actions); }

    Seat ActualTurn() const override { return turn; }
    // Copies the whole BareMatch, so the clone keeps its count and summaries and can then move on
    // by itself.
    MatchPtr Clone() const override { return std::make_shared<BareMatch>(*this); }
    bool Excluded(Seat) const override { return false; }
    void UpdateWithAction(const Action&) override { ++a; }
    bool Over(bool) const override { return false; }
    bool RoundOver() const override { return false; }
    Seat PrevTurn() const override { return turn; }
    qint64 CreateSummary() const override { return 0; }
    QString ActionName() const override { return {}; }
    QString UpdateText() const override { return {}; }

    std::vector<qint64> summaries;
};

TEST(Match, FindsItsHandAndTheSummariesOfItsOwnMatch) {
    // Key 3 is missing, so the entry under 4 is not reached and the list under 2 gives the
    // actions. Of the numbers before it, 10 is left out of the summaries and 11 is kept.
    const BareMatch match(
        {{"0", 10}, {"1", 11}, {"2", ValueList{"AA==", 7}}, {"4", 14}, {"m", 2}, {"s", ValueList{0, 1, 9}}});
    EXPECT_EQ(match.h, 2);
    EXPECT_EQ(match.m, 3);
    EXPECT_EQ(match.H(), 1);
    EXPECT_THAT(match.summaries, ElementsAre(11));
    EXPECT_THAT(match.actions, ElementsAre(Action("AA=="), Action(7)));
    EXPECT_EQ(match.GetHashCode(), 200002);
}

TEST(Match, StartsAtHandZeroWithoutAStartedMatch) {
    EXPECT_EQ(BareMatch({{"m", 0}, {"s", ValueList{Value(5)}}}).s, 0);
    const BareMatch fresh(ValueMap{});
    EXPECT_EQ(std::tuple(fresh.curMatch, fresh.m, fresh.s), std::tuple(1, 0, 0));
    EXPECT_FALSE(fresh.t);
}

TEST(Match, ReadsSeatsAndLastActionsAsListsOrMaps) {
    const BareMatch match(
        {{"i", ValueMap{{"2", false}}}, {"n", ValueList{2, Value()}}, {"l", ValueList{Value(), 5}}, {"t", 1500}});
    // Being listed is what counts: seat 2 is inactive although its value is false.
    EXPECT_THAT(match.inactivePlayers, ElementsAre(false, false, true, false));
    // The null reads as 0, while the seats beyond the end of the list get 3.
    EXPECT_THAT(match.pings, ElementsAre(2, 0, 3, 3));
    // The null is skipped, but 5 keeps its index 1.
    EXPECT_THAT(match.l, ElementsAre(std::pair(1, Action(5))));
    EXPECT_EQ(match.t, FromUnixMs(1500));
    EXPECT_THAT(BareMatch({{"l", ValueMap{{"12", 5}}}}).l, ElementsAre(std::pair(12, Action(5))));
}

TEST(Match, RefusesAnUnreadableNode) {
    const ValueMap::Entry faults[] = {{"m", "1"},
                                      {"c", true},
                                      {"s", ValueList{}},
                                      {"s", ValueList{Value(-1)}},
                                      {"l", 3},
                                      {"n", ValueList{Value("x")}},
                                      {"0", ValueList{Value(true)}},
                                      {"1", ValueList{}}};
    // Each fault stands alone in its node, and an empty node is readable, so the error must come
    // from that entry.
    for (const auto& fault : faults) EXPECT_THROW(BareMatch(ValueMap{fault}), DecodeError) << ValueMap{fault};
}

TEST(Match, IsOrderedByHandAndThenByAction) {
    const BareMatch early({{"0", ValueList{1, 1, 1}}});
    const MatchPtr later = early.Clone();
    EXPECT_TRUE(early == *later);
    // This raises the count and leaves the list of actions as it was, so the order must follow the
    // count.
    later->UpdateWithAction(Action(1));
    EXPECT_TRUE(early < *later);
    // A later hand wins even with no actions, here over four in hand 0.
    EXPECT_TRUE(*later < BareMatch({{"0", 0}, {"1", ValueList{}}}));
}

}  // namespace
}  // namespace tavlo
