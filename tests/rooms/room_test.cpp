#include "rooms/room.h"

#include <gtest/gtest.h>

#include "games/titles/titles.h"
#include "platform/base/prefs.h"
#include "rooms/listings.h"
#include "rooms/room_node.h"
#include "rooms/tournament.h"
#include "support/printers.h"

namespace tavlo {
namespace {

const GameRules& rules = RulesOf(Project::Hearts);
const ValueMap someone{{"h", "Sam"}, {"a", 0}, {"p", 0}, {"s", 0}};

ValueMap NewRoom(const ValueMap& changes = {}) {
    ValueMap node = CreateRoomDict(rules, Prefs(), "0123456789abc", true, {}, Instant());
    for (const auto& [key, value] : changes) node[key] = value;
    return node;
}

TEST(Room, ASeatWhosePlayerHasLeftIsEmptyButNotFree) {
    const Room room(
        "r",
        NewRoom(
            {{"u", ValueMap{{"ann", someone}, {"eve", someone}}}, {"p/0", "ann"}, {"p/1", "gone"}, {"p/2", "robot"}}),
        Instant());
    EXPECT_EQ(room.name, "ROOM");
    EXPECT_EQ(room.availableSeats, 1);
    EXPECT_EQ(room.seats[1], nullptr);
    EXPECT_TRUE(room.seats[2]->isRobot);
    ASSERT_EQ(room.spectators.size(), 1u);
    EXPECT_EQ(room.spectators[0]->id, "eve");
}

TEST(Room, DamagedNodesAreUnreadable) {
    ASSERT_TRUE(Room::IsValid(rules, "r", NewRoom()));
    const std::vector<ValueMap> damage{
        {{"o", "short"}},
        {{"k", "2"}},
        {{"p/1", 7}},
        {{"m", 2}, {"s", ValueList{0}}},
        {{"v", ValueList{3}}},
        {{"w", ValueMap{{"ann", someone}}}},
        {{"ts", std::numeric_limits<qint64>::max()}},
        {{"0", ValueList{5}}},
    };
    for (const ValueMap& change : damage) EXPECT_FALSE(Room::IsValid(rules, "r", NewRoom(change))) << change;
}

TEST(RoomNode, ARankSeesExactlyTheRoomsThatAdmitIt) {
    const TreeQuery lobby = BuildRoomQuery(2, 10, true, {});
    EXPECT_EQ(std::pair(lobby.startAt, lobby.endAt), std::pair(5L, 10L));
    EXPECT_EQ(BuildRoomQuery(2, 10, false, {}).endAt, 7);
    EXPECT_EQ(GetRoomQuery(RoomLock::Gathering, Seating::Unlisted, 0, {}), unlistedQuery);

    const ValueMap quick = CreateRoomDict(rules, Prefs(), "0123456789", false, 0, Instant());
    EXPECT_EQ(quick.At("q"), BuildRoomQuery(5, 10, false, 0).startAt);
    EXPECT_TRUE(Room("r", quick, Instant()).settings.quickHand);
}

TEST(RoomNode, OnlyTheJoinThatFillsTheLastSeatStartsTheMatch) {
    const Room two("r", NewRoom({{"p/0", "a"}, {"p/1", "b"}}), Instant());
    const Room three("r", NewRoom({{"p/0", "a"}, {"p/1", "b"}, {"p/2", "c"}}), Instant());
    EXPECT_FALSE(CreateJoinFields({}, {"me", someone, Seat(3), &two}).Contains("k"));
    EXPECT_FALSE(CreateJoinFields({}, {"me", someone, Seat::None(), &three}).Contains("c"));
    EXPECT_EQ(
        CreateJoinFields({}, {"me", someone, Seat(3), &three}),
        (ValueMap{
            {"c", 1}, {"k", 2}, {"m", 1}, {"q", 100}, {"p/3", "me"}, {"t", Value::ServerTime()}, {"u/me", someone}}));
}

TEST(RoomNode, TheLocalMergePadsListsAndLeavesSummaries) {
    EXPECT_EQ(DeepUpdate({{"4", 99}}, {{"5/2", 7}, {"4/1", 7}}), (ValueMap{{"4", 99}, {"5", ValueList{0, 0, 7}}}));
    EXPECT_THROW(DeepUpdate({}, {{"u/ann", 1}}), DecodeError);
}

TEST(Tournament, DecodesItsBracketAndFollowsTheClock) {
    using namespace std::chrono_literals;
    const ValueMap table{{"p", ValueList{"ann", "robot", " ", "nobody"}}, {"r", false}, {"s", "98|152"}};
    ValueMap node{{"c", 0},
                  {"q", 0},
                  {"x", 16},
                  {"f", 5},
                  {"y", 0},
                  {"s", 0},
                  {"g", true},
                  {"i", 0},
                  {"n", "Cup"},
                  {"h", "Tavlo"},
                  {"r", ValueMap{{"coins", 9}}},
                  {"t", -60'000},
                  {"tr", 60},
                  {"td", 30},
                  {"u", ValueMap{{"ann", someone}}},
                  {"0", ValueMap{{"abcde_0_00", table}}}};
    const Tournament cup("abcde", node, Instant());
    ASSERT_EQ(cup.rounds.size(), 3u);
    EXPECT_EQ(cup.rounds[0].size(), 4u);
    EXPECT_EQ(cup.rounds[0][0].winner, 1);
    EXPECT_EQ(cup.rounds[0][0].scores, (std::vector{98, 152}));
    EXPECT_EQ(cup.rounds[0][0].seats[3], nullptr);
    EXPECT_EQ(cup.roundTimes[1], Instant(106min));
    EXPECT_EQ(cup.State(Instant(60min)), Tournament::Stage::Announced);
    EXPECT_EQ(cup.State(Instant(61min)), Tournament::Stage::Registering);
    EXPECT_EQ(cup.State(Instant(91min)), Tournament::Stage::Closed);

    node["g"] = 1;
    EXPECT_FALSE(Tournament::IsValid("abcde", node));
}

}  // namespace
}  // namespace tavlo
