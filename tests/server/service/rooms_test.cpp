#include "core/constants.h"
#include "platform/base/random.h"
#include "server/service/rig.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

class Rooms : public testing::Test, protected Rig {
protected:
    Rooms() {
        CreateRoom(ann);
        Join(bob, 1);
    }

    Value Room() { return ToDeliveredForm(Player().Node(roomPath)); }

    RawClient& ann = Player();
    RawClient& bob = Player();
};

TEST_F(Rooms, AWriteMustTakeUpTheHandWhereItStands) {
    const auto summary = [](const char* lastIndex) {
        return ValueMap{{"0", 99}, {"l", ValueMap{{lastIndex, 4}}}, {"1/0", "deal"}};
    };
    const std::vector<std::tuple<const char*, ValueMap, ErrorCode>> writes{
        {"a turn of two actions", {{"0/1", 1}, {"0/2", 2}}, None},
        {"the same turn", {{"0/1", 1}, {"0/2", 2}}, Conflict},
        {"a longer version of it", {{"0/1", 1}, {"0/2", 2}, {"0/3", 3}}, Conflict},
        {"a gap", {{"0/4", 1}}, Conflict},
        {"taking a move back", {{"0/2", nullptr}}, Conflict},
        {"a deal out of turn", {{"1/0", "deal"}}, Conflict},
        {"an end that was overtaken", summary("2"), Conflict},
        {"the end", summary("3"), None},
        {"the end again", summary("3"), Conflict},
        {"a late move", {{"0/3", 3}}, Conflict},
        {"the next hand", {{"1/1", 5}}, None},
    };
    for (const auto& [name, update, outcome] : writes) EXPECT_EQ(bob.Try(InRoom(update)), outcome) << name;
    EXPECT_EQ(ann.Try(InRoom({{"k", 2}, {"m", 2}})), Denied) << "a match that has no start";
    EXPECT_EQ(Room()["0"], 99);
    EXPECT_EQ(Room()["1"], (ValueList{"deal", 5}));
}

TEST_F(Rooms, OfTwoWritersInOneCommitTheFirstWinsAndReadsKeepTheirPlace) {
    const RequestId first = ann.Post(InRoom({{"0/1", 1}}));
    const RequestId second = bob.Post(InRoom({{"0/1", 8}, {"0/2", 9}}));
    const RequestId read = bob.Post(ReadTree{roomPath + "/0"});
    const RequestId third = bob.Post(InRoom({{"0/2", 2}}));
    EXPECT_FALSE(ann.replies.contains(first));
    clock.Advance(1ms);

    EXPECT_EQ(ann.replies.at(first).error.code, None);
    EXPECT_EQ(bob.replies.at(second).error.code, Conflict);
    EXPECT_EQ(ToDeliveredForm(bob.replies.at(read).value), (ValueList{"deal", 1}));
    EXPECT_EQ(bob.replies.at(third).error.code, None);
}

TEST_F(Rooms, AMoveCostsNothingToThoseItDoesNotConcernHoweverLongTheHand) {
    constexpr int earlierActions = 300;
    constexpr std::int64_t action = 40'000;
    ann.Do(StartMatch());
    for (int index = 1; index <= earlierActions; ++index) bob.Do(InRoom({{"0/" + QString::number(index), action}}));
    ann.Listen(ListenToTree{roomPath});

    std::vector<RawClient*> elsewhere;
    for (int rank = 0; rank < 8; ++rank) {
        RawClient& browser = Player();
        browser.Listen(ListenToTree{"r10", TreeQuery{"q", 7 - rank, rank + 8, lobby_limit}});
        browser.Listen(ListenToDocument{browser.document()});
        elsewhere.push_back(&browser);
    }
    RawClient& host = Player();
    CreateRoom(host, "Other01234");
    host.Listen(ListenToTree{"r10/Other01234"});
    elsewhere.push_back(&host);

    const auto before = [&] {
        std::vector<qsizetype> bytes;
        for (const RawClient* client : elsewhere) bytes.push_back(client->bytesReceived);
        return bytes;
    }();
    const qsizetype annBefore = ann.bytesReceived;
    const QString next = QString::number(earlierActions + 1);
    bob.Do(InRoom({{"0/" + next, action}, {"n/1", 3}, {"c", earlierActions + 1}, {"t", Value::ServerTime()}}));

    EXPECT_EQ(Room()["0"].AsList().size(), earlierActions + 2);
    EXPECT_GT(ann.bytesReceived, annBefore);
    EXPECT_LT(ann.bytesReceived - annBefore, 200);
    for (std::size_t client = 0; client < elsewhere.size(); ++client) {
        EXPECT_EQ(elsewhere[client]->bytesReceived, before[client]) << "client " << client;
    }
}

TEST_F(Rooms, ADepartureFreesTheSeatUnlessAMatchRuns) {
    Value expected = ann.Node(roomPath);
    Wait(1s);
    bob.Do(SetTree{"s/" + bob.id, "Elsewhere0"});
    PutNode(expected, {"u", bob.id}, {});
    PutNode(expected, {"p", "1"}, "");
    EXPECT_EQ(ann.Node(roomPath), expected);

    Join(bob, 1);
    Join(bob, 1);
    ann.Do(StartMatch());
    bob.pings = false;
    Wait(10s);
    EXPECT_TRUE(bob.closed);
    EXPECT_TRUE(Room()["u"][bob.id].IsNull());
    EXPECT_EQ(Room()["p"]["1"], bob.id);
}

TEST_F(Rooms, TheFirstMemberStandsInForAHostWhoHasLeft) {
    ann.Do(SetTree{"s/" + ann.id, {}});
    EXPECT_EQ(bob.Try(InRoom({{"h", 5}})), None);
    Join(ann);
    EXPECT_EQ(bob.Try(InRoom({{"h", 6}})), Denied);
}

TEST_F(Rooms, ALinkFoundDeadLateDoesNotUnseatAPlayerWhoIsBack) {
    bob.pings = false;
    Join(Reconnect(bob), 1);
    Wait(15s);
    EXPECT_TRUE(bob.closed);
    EXPECT_EQ(Room()["p"]["1"], bob.id);
}

TEST_F(Rooms, AnEmptyRoomLeavesTheLobbyAtOnceAndTheTreeAfterTenMinutes) {
    const ValueList& lobby = Player().Listen(ListenToTree{"r10", TreeQuery{"q", 0, 15, 10}});
    const auto leave = [](RawClient& player) { player.Do(SetTree{"s/" + player.id, {}}); };
    bob.Do(SetTree{"c10/" + roomId, 64 + 1 * 4});
    leave(ann);
    leave(bob);
    EXPECT_TRUE(lobby.back().IsNull());

    Wait(9min);
    Join(bob);
    EXPECT_EQ(lobby.back()[roomId]["q"], 7);
    leave(bob);
    Wait(9min);
    EXPECT_FALSE(Room().IsNull());
    Wait(61s);
    EXPECT_TRUE(Room().IsNull());
    CreateRoom(ann);
    EXPECT_TRUE(ann.Node("c10/" + roomId).IsNull());
}

TEST_F(Rooms, ARestartSendsEverybodyHomeButKeepsTheMatchAndTournamentTables) {
    ann.Do(SetTree{"o/" + ann.id, true});
    ann.Do(StartMatch());
    Seed("r10", "abcde_0_00", ValueMap{{"tor", "abcde"}, {"t", 1}});

    RawClient& back = Reconnect(ann);
    EXPECT_EQ(back.Node("o/" + ann.id), ToUnixMs(clock.UtcNow()));
    EXPECT_TRUE(back.Node("s/" + ann.id).IsNull());
    EXPECT_TRUE(Room()["u"].IsNull());
    EXPECT_EQ(Room()["p"], (ValueList{ann.id, bob.id, "robot", "robot"}));
    Wait(11min);
    EXPECT_TRUE(Room().IsNull());
    EXPECT_FALSE(back.Node("r10/abcde_0_00").IsNull());
}

TEST_F(Rooms, AFormerFriendNoLongerLearnsWhereAPlayerSits) {
    bob.Do(Update(bob.document(), {{"friends", ValueList{ann.id}}}));
    const ValueList& tables = ann.Listen(ListenToTree{"s/" + bob.id});
    bob.Do(Update(bob.document(), {{"friends", ValueList()}}));
    bob.Do(SetTree{"s/" + bob.id, "Secret0000"});
    EXPECT_EQ(tables, (ValueList{roomId, nullptr}));
}

TEST_F(Rooms, AListenedQueryAlwaysEqualsAFreshOne) {
    const TreeQuery query{"q", 2, 6, 3};
    const ValueList& lobby = bob.Listen(ListenToTree{"r10", query});
    const auto idOf = [](int room) { return QString("Room%1").arg(room); };
    constexpr int rooms = 7;
    Random random(1);
    std::vector<RawClient*> hosts;
    for (int room = 0; room < rooms; ++room) {
        hosts.push_back(&Player());
        CreateRoom(*hosts.back(), idOf(room), {{"q", random.Range(0, 10)}, {"p/1", "robot"}});
    }

    // Its host writes to a room, leaves it, which empties it, comes back, or now and then starts its match.
    for (int step = 0; step < 300; ++step) {
        const int room = random.Range(0, rooms);
        RawClient& host = *hosts[room];
        const UpdateTree comeBack = InRoom({{"u/" + host.id, ShortMap()}, {"t", Value::ServerTime()}});
        const std::array<Operation, 4> moves{
            UpdateTree{"r10/" + idOf(room), {{"c", random.Range(0, 10)}}},
            SetTree{"s/" + host.id, {}},
            UpdateTree{"r10/" + idOf(room), comeBack.updates},
            UpdateTree{"r10/" + idOf(room), StartMatch().updates},
        };
        const int move = random.Range(0, 20) == 0 ? 3 : random.Range(0, 3);
        if (move == 2) host.Try(SetTree{"s/" + host.id, idOf(room)});
        host.Try(moves[move]);
        ASSERT_EQ(lobby.back(), bob.Do(ReadTree{"r10", query})) << "step " << step;
        Wait(100ms);
    }
}

}  // namespace
}  // namespace tavlo::server
