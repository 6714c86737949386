/*
 * Checks how rooms and tournaments are decoded from key-value nodes, and how the nodes and queries
 * that the lobby relies on are built. Most tests start from a node that decodes and change a few
 * keys, so a failure points at those keys. No server takes part: the moment of decoding is passed
 * in, which makes the derived times exact. Several numbers tie two sides together, such as the "q"
 * written into a room and the range that a query reads.
 */
#include "rooms/room.h"

#include <gtest/gtest.h>

#include "games/titles/titles.h"
#include "platform/base/prefs.h"
#include "platform/base/random.h"
#include "rooms/listings.h"
#include "rooms/room_node.h"
#include "rooms/tournament.h"
#include "support/printers.h"

namespace tavlo {
namespace {

// Four seats: with three of them taken, one more join fills the table.
const GameRules& rules = RulesOf(Project::Hearts);
const ValueMap someone{{"h", "Sam"}, {"a", 0}, {"p", 0}, {"s", 0}};

// Starts from a room that default preferences give and then replaces or adds whole entries. A key
// such as "p/1" is stored as written, beside the others, and is not followed as a path into a
// nested map.
ValueMap NewRoom(const ValueMap& changes = {}) {
    ValueMap node = CreateRoomDict(rules, Prefs(), "0123456789abc", true, {}, Instant());
    for (const auto& [key, value] : changes) node[key] = value;
    return node;
}

TEST(Room, ASeatWhosePlayerHasLeftIsEmptyButNotFree) {
    // Seat 0 holds ann, who is listed in "u". Seat 1 names someone who is not, so it has no player
    // and yet is not offered to others. Seat 3 is not changed here and is the one available seat.
    // Eve is in "u" without a seat, which makes her a spectator.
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

TEST(Room, OnlyTheStockNameReadsInEachLanguage) {
    EXPECT_EQ(ShownRoomName(StockRoomName(512)), (Text{"Room 512", "غرفة 512"}));
    // Near misses of the stock name: no number, text or a space after it, another case, a digit of
    // another script, a line break, the Arabic form. Each must come back as it was typed, since a
    // player may have chosen it.
    for (const QString typed : {"Room", "Room ", "Room 5b", "My Room 5", "room 5", "Room 5 ", "Room ٣", "Room 5\n5",
                                "غرفة 7", "<b>Room 5</b>"})
        EXPECT_EQ(ShownRoomName(typed), Text{typed}) << typed.toStdString();
}

TEST(Room, DamagedNodesAreUnreadable) {
    // The unchanged node has to be valid, or the refusals below would prove nothing.
    ASSERT_TRUE(Room::IsValid(rules, "r", NewRoom()));
    // Each entry spoils the node in one respect, by a wrong type, a wrong length or a number out
    // of range. "ts" counts minutes, so its largest 64-bit value cannot be turned into
    // milliseconds without overflowing.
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

TEST(Room, FillsInWhatItsNodeLeavesOut) {
    const Instant decodedAt = FromUnixMs(1'700'000'000'000);
    // The server time placeholder has no value yet when the node is read locally, so the moment of
    // decoding takes its place.
    const Room bare("r", NewRoom({{"o", "0123456789"}, {"s", ValueList{0, 9}}, {"t", Value::ServerTime()}}), decodedAt);
    EXPECT_EQ(bare.name, "");
    EXPECT_EQ(bare.primaryHost, "0123456789");
    EXPECT_EQ(bare.s, 0);  // No match has started, whatever "s" holds.
    EXPECT_EQ(bare.sLast, 9);
    EXPECT_EQ(bare.t, decodedAt);
    EXPECT_EQ(bare.creationTime, decodedAt);
    EXPECT_EQ(bare.startDeadline, Instant::max());
    EXPECT_TRUE(bare.tournamentId.isEmpty());

    Prefs prefs;
    prefs.SetInt("auto_start", 0);
    prefs.SetInt("text_chat", 2);
    prefs.SetInt("seatingPermissions", static_cast<int>(Seating::Free));
    const Room open("r", CreateRoomDict(rules, prefs, "0123456789", false, {}, Instant()), Instant());
    // Free seating turns automatic start on although the preference is 0. With seating by request,
    // the same preference leaves it off.
    EXPECT_TRUE(open.autoStart);
    EXPECT_EQ(open.textChat, TextChat::None);
    prefs.SetInt("seatingPermissions", static_cast<int>(Seating::ByRequest));
    const Room byRequest("r", CreateRoomDict(rules, prefs, "0123456789", false, {}, Instant()), Instant());
    EXPECT_FALSE(byRequest.autoStart);
    EXPECT_EQ(Room("r", NewRoom(), Instant()).textChat, TextChat::Phrases);

    const Room tournament("r", NewRoom({{"tor", "cup"}, {"tc", 60'000}, {"ts", 5}, {"m", 1}, {"s", ValueList{4}}}),
                          decodedAt);
    // "tc" is in milliseconds and "ts" in minutes: 60,000 + 5 * 60,000 = 360,000.
    EXPECT_EQ(tournament.startDeadline, FromUnixMs(360'000));
    // Here "m" is 1, so the last entry of "s" counts, unlike in the bare room above.
    EXPECT_EQ(tournament.s, 4);
    EXPECT_TRUE(tournament.IsTournament());
}

TEST(RoomNode, ARankSeesExactlyTheRoomsThatAdmitIt) {
    // The range closes in on the rooms from both sides. Below, a minimum rank of 3 puts a room
    // with free seating at 4 and one by request at 11, each just outside this range of 5 to 10.
    const TreeQuery lobby = BuildRoomQuery(2, 10, true, {});
    EXPECT_EQ(std::pair(lobby.startAt, lobby.endAt), std::pair(5L, 10L));
    EXPECT_EQ(BuildRoomQuery(2, 10, false, {}).endAt, 7);
    EXPECT_EQ(GetRoomQuery(RoomLock::Gathering, Seating::Unlisted, 0, {}), unlistedQuery);

    // Mode 0 is a quick hand too, and differs from an empty mode. The room must land on the value
    // where the matching query starts, or a search for quick hands would miss it.
    const ValueMap quick = CreateRoomDict(rules, Prefs(), "0123456789", false, 0, Instant());
    EXPECT_EQ(quick.At("q"), BuildRoomQuery(5, 10, false, 0).startAt);
    EXPECT_TRUE(Room("r", quick, Instant()).settings.quickHand);

    // A quick hand keeps the mode that it was asked for, whatever the preferences say.
    Prefs prefs;
    prefs.SetInt("quick_hand_mode", 1);
    prefs.SetInt("seatingPermissions", static_cast<int>(Seating::Free));
    prefs.SetInt("min_rank", 3);
    const ValueMap scored = CreateRoomDict(RulesOf(Project::Zamrok), prefs, "0123456789", false, 2, Instant());
    EXPECT_EQ(scored.At("q"), 52);
    EXPECT_EQ(Room("r", scored, Instant()).settings.quickHandMode, 2);
    EXPECT_EQ(CreateRoomDict(rules, prefs, "0123456789", false, {}, Instant()).At("q"), 4);
    prefs.SetInt("seatingPermissions", static_cast<int>(Seating::ByRequest));
    EXPECT_EQ(CreateRoomDict(rules, prefs, "0123456789", false, {}, Instant()).At("q"), 11);
}

TEST(RoomNode, OnlyTheJoinThatFillsTheLastSeatStartsTheMatch) {
    const Room two("r", NewRoom({{"p/0", "a"}, {"p/1", "b"}}), Instant());
    const Room three("r", NewRoom({{"p/0", "a"}, {"p/1", "b"}, {"p/2", "c"}}), Instant());
    // Two are seated, so this join makes three of four and the match must wait. The seated ids
    // have no entry in "u", which shows that the seat keys decide.
    EXPECT_FALSE(CreateJoinFields({}, {"me", someone, Seat(3), &two}).Contains("k"));
    // One seat is still free, but a join without a seat only adds a spectator and must not start
    // anything.
    EXPECT_FALSE(CreateJoinFields({}, {"me", someone, Seat::None(), &three}).Contains("c"));
    // The whole map is compared, so a stray field fails as well. "q" becomes 100, far above the 5
    // to 10 of the lobby query tested before, which takes the running table out of that range.
    EXPECT_EQ(
        CreateJoinFields({}, {"me", someone, Seat(3), &three}),
        (ValueMap{
            {"c", 1}, {"k", 2}, {"m", 1}, {"q", 100}, {"p/3", "me"}, {"t", Value::ServerTime()}, {"u/me", someone}}));
}

TEST(RoomNode, TheLocalMergePadsListsAndLeavesSummaries) {
    // "5" does not exist, so writing its index 2 makes a list with zeros in front: 0, 0, 7. "4"
    // already holds a plain value, here 99, and a write to an index below it is dropped.
    EXPECT_EQ(DeepUpdate({{"4", 99}}, {{"5/2", 7}, {"4/1", 7}}), (ValueMap{{"4", 99}, {"5", ValueList{0, 0, 7}}}));
    // Only numbered keys grow a list; a named child of a missing key is an error.
    EXPECT_THROW(DeepUpdate({}, {{"u/ann", 1}}), DecodeError);
}

TEST(Tournament, DecodesItsBracketAndFollowsTheClock) {
    using namespace std::chrono_literals;
    // The second score is the higher, so seat 1 wins. "nobody" is not in "u", which leaves seat 3
    // without a player.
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
    // "t" is the creation time negated: -60,000 ms stands for minute 1. Registration opens "tr"
    // minutes later, at 61, and closes after another "td", at 91. Rounds are 15 minutes apart, so
    // the second one begins at 106.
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

    // A number does not pass for a boolean, even where it would read as true.
    node["g"] = 1;
    EXPECT_FALSE(Tournament::IsValid("abcde", node));
}

TEST(Tournament, LaysOutItsRoundsByItsPlacesAndFollowsItsRoundAndEnd) {
    using namespace std::chrono_literals;
    const ValueMap bare{{"c", 0}, {"q", 0},     {"x", 8},       {"f", 0},          {"y", 0},  {"s", 0},  {"g", true},
                        {"i", 0}, {"n", "Cup"}, {"h", "Tavlo"}, {"r", ValueMap()}, {"tr", 0}, {"td", 30}};
    const auto with = [&](ValueMap changes) {
        ValueMap node = bare;
        for (auto& [key, value] : changes) node[key] = value;
        return node;
    };
    // The first round has a table for every four places and each later one half as many, rounded
    // down: 12 places give 3, 1 and 0. The number of rounds is rounded up instead, so 12 places
    // have as many rounds as 16, and the last one may have no table.
    const struct {
        int places;
        std::vector<std::size_t> tables;
    } layouts[] = {{16, {4, 2, 1}}, {12, {3, 1, 0}}, {8, {2, 1}}, {6, {1, 0}}, {4, {1}}, {2, {}}, {0, {}}};
    for (const auto& [places, tables] : layouts) {
        const Tournament cup("abcde", with({{"x", places}}), Instant());
        std::vector<std::size_t> made;
        for (const auto& round : cup.rounds) made.push_back(round.size());
        EXPECT_EQ(made, tables) << places;
        EXPECT_EQ(cup.totalRounds, std::ssize(tables)) << places;
    }

    // "s" counts rounds from one and currentRound from zero, so 2 becomes 1. The window closes at
    // minute 30, and the round after this one, with index 2, begins two steps of 15 minutes later.
    const Tournament second("abcde", with({{"s", 2}}), Instant());
    EXPECT_EQ(second.currentRound, 1);
    EXPECT_EQ(second.State(Instant()), Tournament::Stage::Running);
    EXPECT_EQ(second.nextRoundAt, Instant(30min + 2 * 15min));
    // The end mark outranks the round number that is still in the node, and no further round is
    // due.
    const Tournament ended("abcde", with({{"s", 2}, {"e", true}}), Instant());
    EXPECT_EQ(ended.State(Instant()), Tournament::Stage::Ended);
    EXPECT_EQ(ended.nextRoundAt, Instant::min());

    // Without a creation time, the window moves with each decoding.
    const Tournament undated("abcde", bare, Instant(7min));
    EXPECT_EQ(undated.deadlineAt, Instant(37min));
    // The bare node decodes without "t" and "u", but none of these keys may be absent.
    for (const char* key : {"i", "n", "h", "r", "tr"}) {
        ValueMap lacking = bare;
        lacking.Erase(key);
        EXPECT_FALSE(Tournament::IsValid("abcde", lacking)) << key;
    }
    // One malformed table, with text where its list of seats belongs, makes the whole tournament
    // invalid.
    EXPECT_FALSE(Tournament::IsValid("abcde", with({{"0", ValueMap{{"abcde_0_00", ValueMap{{"p", "ann"}}}}}})));

    // A seat's own key stands over its place in the list.
    const ValueMap table{{"p", ValueList{"robot", "robot", "robot", "robot"}}, {"p/2", "ann"}};
    const Tournament seated("abcde", with({{"u", ValueMap{{"ann", someone}}}, {"0", ValueMap{{"abcde_0_00", table}}}}),
                            Instant());
    EXPECT_TRUE(seated.rounds[0][0].seats[0]->isRobot);
    EXPECT_EQ(seated.rounds[0][0].seats[2]->id, "ann");
    EXPECT_FALSE(seated.rounds[0][0].played);
}

TEST(Tournament, KeepsTheLowHalfOfTheNumbersThatItHoldsInThirtyTwoBits) {
    // Adding a multiple of 2^32 leaves the low 32 bits as they were, so 3 * 2^32 + 8 reads as 8.
    // The low half of "c" is all ones, which is -1 as a signed number. Clamping or refusing large
    // values would fail here.
    constexpr std::int64_t high = std::int64_t{1} << 32;
    const ValueMap node{{"c", high + 0xFFFF'FFFF},
                        {"q", high + 2},
                        {"x", 3 * high + 8},
                        {"f", high},
                        {"y", -high},
                        {"s", high + 1},
                        {"g", false},
                        {"i", 0},
                        {"n", "Cup"},
                        {"h", "Tavlo"},
                        {"r", ValueMap()},
                        {"tr", 0},
                        {"td", 0}};
    const Tournament cup("abcde", node, Instant());
    EXPECT_EQ(cup.c, -1);
    EXPECT_EQ(std::tuple(cup.minRank, cup.maxPlayers, cup.fee, cup.type), std::tuple(2, 8, 0, 0));
    EXPECT_EQ(cup.currentRound, 0);
    // The layout uses the shortened number as well: 8 places make two rounds.
    EXPECT_EQ(cup.rounds.size(), 2u);
}

}  // namespace
}  // namespace tavlo
