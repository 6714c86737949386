#include <gtest/gtest.h>

#include "platform/base/prefs.h"
#include "platform/base/random.h"
#include "rooms/fake_rules.h"
#include "rooms/room_node.h"
#include "server/matches/match_figures.h"
#include "support/printers.h"

namespace tavlo::server {
namespace {

const ValueMap ann{{"h", "Ann"}, {"a", 0}, {"p", 0}, {"s", 0}};
const ValueMap bob{{"h", "Bob"}, {"a", 1}, {"p", 0}, {"s", 0}};

// Ann won in seat 0; Bob lost in seat 1; a robot held seat 2. The match ended on the last day of 2025, which lies in
// the first week of 2026 and so counts in 2025's week 1, whatever time the room holds (here that of 1970).
class Figures : public testing::Test {
protected:
    ValueMap Read(Seating seating, bool bobStayed) const {
        Prefs prefs;
        prefs.SetInt("seatingPermissions", static_cast<int>(seating));
        ValueMap node = CreateRoomDict(rules.real, prefs, "0123456789", false, {}, Instant());
        node["u"] = bobStayed ? ValueMap{{"ann", ann}, {"bob", bob}} : ValueMap{{"ann", ann}};
        Random random(1);
        AddFirstDeal(node, rules.real.StartFirstRound(node, random));
        node["t"] = ToUnixMs(Instant());
        node["k"] = static_cast<int>(RoomLock::Finished);
        const Value roster = ValueMap{{"0", ValueMap{{"i", "ann"}, {"m", ann}}},
                                      {"1", ValueMap{{"i", "bob"}, {"m", bobsEntry}}},
                                      {"2", ValueMap{{"i", "robot"}}}};
        const FigureSources sources{rules, [this](const QString& id) { return stars.Get(id); }, 20, endedAt};
        return ReadFinishedMatch(sources, node, roster);
    }

    static ValueMap With(ValueMap map, const ValueMap& more) {
        for (const auto& [key, value] : more) map[key] = value;
        return map;
    }

    FakeRules rules;
    Value bobsEntry = bob;
    ValueMap stars{{"ann", 0}, {"bob", 0}};
    const Instant endedAt = ToInstant(QDateTime(QDate(2025, 12, 31), QTime(12, 0), Qt::UTC));
};

TEST_F(Figures, EachPlayerCountsTheEndThatHeHad) {
    const ValueMap open = Read(Seating::Free, true);
    EXPECT_EQ(
        open.Get("ann"),
        Value(ValueMap{{"fields", ValueMap{{"totalMatches", 1}, {"stars", 12}, {"wins", 1}, {"winsWeekly2025.1", 1}}},
                       {"with", ValueMap{{"bob", bob}}}}));
    EXPECT_EQ(open.Get("bob")["fields"]["losesWeekly2025.1"], 1);
    EXPECT_EQ(open.size(), 2u) << "a robot counts nothing";

    rules.special = true;
    const ValueMap byRequest = Read(Seating::ByRequest, true);
    const Value& loser = byRequest.Get("bob")["fields"];
    EXPECT_EQ(loser["saimahLoses"], 1);
    EXPECT_EQ(loser["stars"], -7);
    EXPECT_TRUE(loser["losesWeekly2025.1"].IsNull()) << "only open tables count for the week";
    EXPECT_TRUE(loser["saimahLosesWeekly2025.1"].IsNull());
    EXPECT_EQ(byRequest.Get("ann")["fields"]["saimahs"], 1);
    EXPECT_FALSE(Read(Seating::ByRequest, false).Contains("bob")) << "leaving a table that seats by request is free";
}

// Bob left an open table. A leaver whom the game counts as the winner loses no special result.
TEST_F(Figures, ALeaverPaysThePenaltyOfHisRankAndCountsAsHavingLeft) {
    rules.special = true;
    rules.winner = Seat(1);
    EXPECT_EQ(Read(Seating::Free, false).Get("bob"),
              Value(ValueMap{{"fields", ValueMap{{"totalMatches", 1},
                                                 {"totalMatchesWeekly2025.1", 1},
                                                 {"stars", -6},  // 0.3 of 20.
                                                 {"leaves", 1},
                                                 {"leavesWeekly2025.1", 1},
                                                 {"runs", 1},
                                                 {"saimahLoses", 0},
                                                 {"saimahLosesWeekly2025.1", 0}}},
                             {"with", ValueMap()}}));
    rules.stayedAway = Seat(1);
    EXPECT_FALSE(Read(Seating::Free, false).Contains("bob"));
}

TEST_F(Figures, StarsStayWithinWhatClientsReadAndAnAccountIsNeeded) {
    stars = {{"ann", std::numeric_limits<int>::max() - 5}};
    const ValueMap figures = Read(Seating::Free, true);
    EXPECT_EQ(figures.Get("ann")["fields"]["stars"], 5);
    EXPECT_FALSE(figures.Contains("bob")) << "Bob has no account";
}

// Stars that an account's own writes left beyond what clients read are taken no further out, and never past the ends
// of the 64-bit range; a step towards that range is counted whole. Ann wins 12, Bob loses 7.
TEST_F(Figures, AStarsStepStopsAtTheEndsOfTheRange) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    const struct {
        std::int64_t ann, bob, annsStep, bobsStep;
    } cases[] = {
        {most, most, 0, -7},
        {least, least, 12, 0},
        {std::numeric_limits<int>::min() - std::int64_t{1}, std::numeric_limits<int>::min(), 12, 0},
    };
    for (const auto& [annsStars, bobsStars, annsStep, bobsStep] : cases) {
        stars = {{"ann", annsStars}, {"bob", bobsStars}};
        const ValueMap figures = Read(Seating::Free, true);
        EXPECT_EQ(figures.Get("ann")["fields"]["stars"], annsStep) << annsStars;
        EXPECT_EQ(figures.Get("bob")["fields"]["stars"], bobsStep) << bobsStars;
        EXPECT_EQ(figures.Get("bob")["fields"]["loses"], 1);
    }
}

// An entry that an older version let in would make every account that copied it unreadable.
TEST_F(Figures, AnUnreadableEntryIsLeftOutOfPlayedWith) {
    bobsEntry = With(bob, {{"s", "many"}});
    EXPECT_EQ(Read(Seating::Free, true).Get("ann")["with"], Value(ValueMap()));
}

}  // namespace
}  // namespace tavlo::server
