/*
 * Plays a test server through raw clients, under a clock that the tests advance, and checks what
 * the server accepts, refuses, delivers and clears away in rooms. The fixture creates one room for
 * Ann and seats Bob at 1. Tests of play get scripted turns from Turns(), which reads the room as
 * it stands and writes nothing; MoverOf picks the client that sends a turn and InRoom addresses it
 * to the room. Turns have to be sent in order, since each takes up the hand where the last one
 * left it.
 */
#include "core/constants.h"
#include "games/titles/titles.h"
#include "platform/base/random.h"
#include "platform/wire/tree.h"
#include "server/base/values.h"
#include "server/service/rig.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

// Rig is a base so that it stands before ann and bob are drawn from it; both are bound before the
// constructor's body uses them.
class Rooms : public testing::Test, protected Rig {
protected:
    Rooms() {
        CreateRoom(ann, roomId, RealDeal(RulesOf(options.title)));
        Join(bob, 1);
    }

    Value Room() { return ToDeliveredForm(Player().Node(roomPath)); }

    // The room's match as robots play it out, each turn as the game writes it.
    std::vector<PlayedMatch::Write> Turns() { return PlayOut(RulesOf(options.title), ann.Node(roomPath)).turns; }
    // Ann plays her own seat, Bob his, and the robots' whoever is preferred.
    RawClient& MoverOf(const PlayedMatch::Write& turn, RawClient* preferred = nullptr) {
        // A preferred client replaces Bob for seats 2 and 3 alone: with &ann passed, seat 2 goes
        // to Ann and seat 1 stays with Bob.
        if (turn.seat == Seat(0)) return ann;
        return turn.seat == Seat(1) || !preferred ? bob : *preferred;
    }

    RawClient& ann = Player();
    RawClient& bob = Player();
};

// The first hand's turns, the last of which ends it.
std::vector<PlayedMatch::Write> FirstHand(const std::vector<PlayedMatch::Write>& turns) {
    std::vector<PlayedMatch::Write> hand;
    for (const PlayedMatch::Write& turn : turns) {
        // Added before the check, so that back() is the turn that ends the hand and
        // turns[hand.size()] opens the next one.
        hand.push_back(turn);
        if (turn.update.Contains("l")) break;
    }
    return hand;
}

// The actions of a turn within its hand, by their index.
ValueMap Shifted(const ValueMap& update, int by) {
    ValueMap shifted;
    for (const auto& [path, value] : update) {
        const QStringList levels = path.split('/');
        // Only two-level paths move: by 5, "0/3" becomes "0/8", while "l" keeps its name.
        shifted[levels.size() == 2 ? levels[0] + '/' + QString::number(levels[1].toInt() + by) : path] = value;
    }
    return shifted;
}

TEST_F(Rooms, AWriteMustTakeUpTheHandWhereItStands) {
    const std::vector<PlayedMatch::Write> turns = Turns();
    const std::vector<PlayedMatch::Write> hand = FirstHand(turns);
    ASSERT_GE(hand.size(), 3u);
    const PlayedMatch::Write& first = hand.front();
    const PlayedMatch::Write& end = hand.back();
    const PlayedMatch::Write& next = turns[hand.size()];
    // The same end with each index under "l" one lower, 7 becoming 6, as from a writer who had not
    // yet seen the action before it.
    const ValueMap overtaken = [&] {
        ValueMap last;
        for (const auto& [index, action] : end.update.At("l").AsMap())
            last[QString::number(index.toInt() - 1)] = action;
        return With(end.update, {{"l", last}});
    }();
    const QString firstIndex = first.update.begin()->first;
    // The order of the rows counts: the first stores the turn, and the rest are refused against
    // the hand it leaves. The longer version is refused whole, although it also brings actions
    // past the stored ones.
    const std::vector<std::tuple<const char*, RawClient*, ValueMap, ErrorCode>> writes{
        {"a turn", &MoverOf(first), first.update, None},
        {"the same turn", &MoverOf(first), first.update, Conflict},
        {"a longer version of it", &MoverOf(first), With(first.update, Shifted(first.update, 1)), Conflict},
        {"a gap", &bob, Shifted(hand[1].update, 5), Conflict},
        {"taking a move back", &bob, {{firstIndex, nullptr}}, Conflict},
        {"a deal out of turn", &bob, {{"1/0", "deal"}}, Conflict},
    };
    for (const auto& [name, writer, update, outcome] : writes) EXPECT_EQ(writer->Try(InRoom(update)), outcome) << name;
    // Turn 0 went in with the table above and the last is kept for the one below, so a hand of
    // five sends turns 1, 2 and 3 here.
    for (std::size_t turn = 1; turn + 1 < hand.size(); ++turn) MoverOf(hand[turn]).Do(InRoom(hand[turn].update));
    // The late move aims at an index that the end itself took in hand 0, and the next hand can
    // open only after that end.
    const std::vector<std::tuple<const char*, RawClient*, ValueMap, ErrorCode>> ending{
        {"an end that was overtaken", &MoverOf(end), overtaken, Conflict},
        {"the end", &MoverOf(end), end.update, None},
        {"the end again", &MoverOf(end), end.update, Conflict},
        {"a late move", &MoverOf(end), {{"0/" + end.update.At("l").AsMap().begin()->first, 3}}, Conflict},
        {"the next hand", &MoverOf(next), next.update, None},
    };
    for (const auto& [name, writer, update, outcome] : ending) EXPECT_EQ(writer->Try(InRoom(update)), outcome) << name;
    EXPECT_EQ(ann.Try(InRoom({{"k", 2}, {"m", 2}})), Denied) << "a match that has no start";
    // The end's update carries the whole hand under "0", so equality shows that no refused write
    // left a trace in it.
    EXPECT_EQ(Room()["0"], end.update.At("0"));
    EXPECT_GE(Room()["1"].AsList().size(), 2u);
}

TEST_F(Rooms, OfTwoWritersInOneCommitTheFirstWinsAndReadsKeepTheirPlace) {
    const std::vector<PlayedMatch::Write> turns = Turns();
    const PlayedMatch::Write& first = turns[0];
    RawClient& winner = MoverOf(first, &ann);
    RawClient& other = &winner == &ann ? bob : ann;
    // The third write below is the second turn and must be the other client's to send, which
    // depends on the deal.
    ASSERT_EQ(&MoverOf(turns[1], &other), &other) << "the seed deals another first turn";
    // All four are posted before the clock moves, so they wait for the same commit and are handled
    // in this order.
    const RequestId won = winner.Post(InRoom(first.update));
    const RequestId lost = other.Post(InRoom(first.update));
    const RequestId read = other.Post(ReadTree{roomPath + "/0"});
    const RequestId third = other.Post(InRoom(turns[1].update));
    EXPECT_FALSE(winner.replies.contains(won));
    clock.Advance(1ms);

    EXPECT_EQ(winner.replies.at(won).error.code, None);
    EXPECT_EQ(other.replies.at(lost).error.code, Conflict);
    // The deal is entry 0, hence the 1. The read counts the winner's actions but not those of the
    // write posted after it.
    EXPECT_EQ(ToDeliveredForm(other.replies.at(read).value).AsList().size(), 1 + first.update.size());
    EXPECT_EQ(other.replies.at(third).error.code, None);
}

TEST_F(Rooms, AMoveCostsNothingToThoseItDoesNotConcernHoweverLongTheHand) {
    ann.Do(StartMatch());
    const std::vector<PlayedMatch::Write> hand = FirstHand(Turns());
    ASSERT_GE(hand.size(), 3u);
    // Leaves two turns over: the one to be measured, and the end, which would close the hand.
    for (std::size_t turn = 0; turn + 2 < hand.size(); ++turn) MoverOf(hand[turn]).Do(InRoom(hand[turn].update));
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
    const qsizetype earlier = Room()["0"].AsList().size();
    const PlayedMatch::Write& move = hand[hand.size() - 2];
    // The extra fields travel in the same write and must not reach the lobby's listeners either.
    MoverOf(move).Do(InRoom(With(move.update, {{"n/1", 3}, {"c", 5}, {"t", Value::ServerTime()}})));

    EXPECT_EQ(Room()["0"].AsList().size(), earlier + std::ssize(move.update));
    EXPECT_GT(ann.bytesReceived, annBefore);
    // Ann is sent the change, not the hand, so the bound holds however many turns came before.
    EXPECT_LT(ann.bytesReceived - annBefore, 200);
    for (std::size_t client = 0; client < elsewhere.size(); ++client) {
        EXPECT_EQ(elsewhere[client]->bytesReceived, before[client]) << "client " << client;
    }
}

// In the lobby's order, by "q" and then by id: a full answer takes in a room only where another leaves it.
TEST_F(Rooms, ALobbyListenerIsShownNoMoreRoomsThanItsLimitAsRoomsComeAndGo) {
    RawClient& cy = Player();
    CreateRoom(cy, "Other01234");
    const ValueList& shown = Player().Listen(ListenToTree{"r10", TreeQuery{"q", 0, 57, 2}});
    const auto ids = [&] { return ChangedKeys({}, shown.back()); };
    EXPECT_EQ(ids(), (QStringList{"Other01234", roomId}));
    CreateRoom(Player(), "Third01234");
    EXPECT_EQ(ids(), (QStringList{"Other01234", roomId}));
    // Leaving empties Cy's room, which drops out of the full answer and makes space for the third.
    cy.Do(SetTree{"s/" + cy.id, {}});
    EXPECT_EQ(ids(), (QStringList{roomId, "Third01234"}));
}

TEST_F(Rooms, ADepartureFreesTheSeatUnlessAMatchRuns) {
    // A copy from before, edited below into what the departure should leave: only Bob's entry and
    // his seat may differ. The second that passes would give away a time written anew.
    Value expected = ann.Node(roomPath);
    Wait(1s);
    bob.Do(SetTree{"s/" + bob.id, "Elsewhere0"});
    PutNode(expected, {"u", bob.id}, {});
    PutNode(expected, {"p", "1"}, "");
    EXPECT_EQ(ann.Node(roomPath), expected);

    Join(bob, 1);
    Join(bob, 1);
    ann.Do(StartMatch());
    // Without pings the server closes the link. Bob is then gone from "u" but keeps his seat in
    // "p", as the match has started.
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
    // The name bob stays with the old link, while Reconnect gives a new one under the same id. The
    // old one closes after the seat was taken again, and that must not clear it.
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
    // Eighteen minutes since the room was first empty, but nine since Bob left again: his visit
    // restarted the count. Another 61 seconds make 10 minutes and 1 second.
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
    // Longer than the ten minutes an empty room gets. The seeded table has nobody in it either,
    // yet outlasts them.
    Wait(11min);
    EXPECT_TRUE(Room().IsNull());
    EXPECT_FALSE(back.Node("r10/abcde_0_00").IsNull());
}

TEST_F(Rooms, AFormerFriendNoLongerLearnsWhereAPlayerSits) {
    bob.Do(Update(bob.document(), {{"friends", ValueList{ann.id}}}));
    const ValueList& tables = ann.Listen(ListenToTree{"s/" + bob.id});
    bob.Do(Update(bob.document(), {{"friends", ValueList()}}));
    bob.Do(SetTree{"s/" + bob.id, "Secret0000"});
    // Bob's friends list lets Ann listen. Taking her off it delivers one null, and the move to
    // Secret0000 that follows adds nothing.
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
        // InRoom addresses the fixture's room, so only its updates are kept and sent to the host's
        // own room below.
        const UpdateTree comeBack = InRoom({{"u/" + host.id, ShortMap()}, {"t", Value::ServerTime()}});
        const std::array<Operation, 4> moves{
            UpdateTree{"r10/" + idOf(room), {{"c", random.Range(0, 10)}}},
            SetTree{"s/" + host.id, {}},
            UpdateTree{"r10/" + idOf(room), comeBack.updates},
            UpdateTree{"r10/" + idOf(room), StartMatch().updates},
        };
        const int move = random.Range(0, 20) == 0 ? 3 : random.Range(0, 3);
        // Coming back takes two writes, the host's "s" first and then the room. Try lets the
        // server refuse either, as the comparison has to hold after refused writes too.
        if (move == 2) host.Try(SetTree{"s/" + host.id, idOf(room)});
        host.Try(moves[move]);
        ASSERT_EQ(lobby.back(), bob.Do(ReadTree{"r10", query})) << "step " << step;
        Wait(100ms);
    }
}

}  // namespace
}  // namespace tavlo::server
