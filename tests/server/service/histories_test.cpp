#include "core/account_state.h"
#include "core/banners.h"
#include "games/titles/titles.h"
#include "platform/base/prefs.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/cloud/cloud.h"
#include "platform/device/fake/fake_device.h"
#include "platform/wire/tree.h"
#include "rooms/hand_history.h"
#include "rooms/table_state.h"
#include "server/base/limits.h"
#include "server/base/values.h"
#include "server/local_link.h"
#include "server/service/hostile.h"
#include "server/tree/room_node.h"

namespace tavlo::server {
namespace {

// Which of a match's hands a client writes into its history as the game does; the server is to fill in the rest.
// Beside a large room, the room's fields as a member may write them take nearly all that a room node holds.
enum class Written { None, TheFirstHand, TheFirstHandBesideALargeRoom };

struct Case {
    Project title;
    Written written;
};

// The game's own replay of a stored history, as a player's history page opens it.
class Replay {
public:
    Replay(Rig& rig, const GameRules& rules)
        : link(*rig.service, rig.clock),
          cloud(link, rig.clock, random, rig.options.title, {}),
          account(rig.clock, settings),
          device(rig.clock),
          state(rules),
          history({rules, account, cloud.realtime, cloud.documents, device, banners, prefs, rig.clock, random}, state),
          rules(rules),
          clock(rig.clock) {}

    // The match as it stands after the history's action at `pointer`, counted across its hands.
    MatchPtr At(const QString& historyId, const Value& stored, int pointer) {
        history.Watch(std::make_shared<Room>(historyId, stored.AsMap(), clock.UtcNow()), Seat(0));
        return rules.CreateMatch(history.SnapshotFromHistory(pointer));
    }

private:
    Random random{1};
    LocalLink link;
    Cloud cloud;
    Settings settings;
    AccountState account;
    FakeDevice device;
    Banners banners;
    Prefs prefs;
    TableState state;
    HandHistory history;
    const GameRules& rules;
    Clock& clock;
};

// The history that a played match gives: each hand's actions, its deal first, under its number, its summary under "h"
// and the number, and the count of all actions under "c".
ValueMap HistoryOf(const Value& room, const PlayedMatch& played) {
    ValueMap history;
    std::int64_t count = 0;
    int hand = 0;
    ValueList actions = ToDeliveredForm(room)["0"].AsList();
    for (const auto& [update, seat] : played.turns) {
        const QString key = QString::number(hand);
        const bool ends = update.Contains("l");
        std::map<int, Value> turn;
        for (const auto& [path, action] : ends ? update.At("l").AsMap() : update) {
            if (ends || path.startsWith(key + '/')) turn[path.section('/', -1).toInt()] = action;
        }
        for (const auto& [index, action] : turn) actions.push_back(action);
        if (!ends) continue;
        count += std::ssize(actions);
        history[key] = std::exchange(actions, {update.Get(QString::number(++hand) + "/0")});
        history['h' + key] = update.At(key);
    }
    history["c"] = count;
    return history;
}

// The room's members, and more of them, as many as fit into a room node with a little to spare.
Value Crowded(const ValueMap& room) {
    ValueMap members = room.At("u").AsMap();
    const ValueMap entry = ShortMap(QString(200, 'm'));
    const std::size_t each = 28 + StoredSize(entry);
    for (std::size_t size = StoredSize(room); size + each < limits::nodeBytes - 1'024; size += each)
        members[QString("member%1").arg(members.size(), 22, 10, QChar('0'))] = entry;
    return members;
}

// The victim and "hostile" play a whole match, each his own seat and the victim the robots'. Nobody writes a hand of
// its history but where the case says so.
class Histories : public testing::TestWithParam<Case> {
protected:
    Histories() : rig(GetParam().title), rules(RulesOf(GetParam().title)) { Table(rig); }

    // Gives the history that the game would have stored of the first hand, as its one writer saw it, if it does.
    ValueMap PlayTheMatch(const PlayedMatch& played) {
        const ValueMap hands = HistoryOf(Room(), played);
        ValueMap first;
        for (const PlayedMatch::Write& turn : played.turns) {
            const Value before = Room();
            const bool last = &turn == &played.turns.back();
            if (last) beforeTheEnd = before, finishedFrom = ToUnixMs(rig.clock.UtcNow());
            (turn.seat == Seat(1) ? rig.hostile : rig.victim).Do(InRoom(turn.update));
            if (last) finishedBy = ToUnixMs(rig.clock.UtcNow());
            if (!turn.update.Contains("l") || !first.empty() || GetParam().written == Written::None) continue;
            const ValueMap hand{{"0", hands.At("0")},
                                {"h0", hands.At("h0")},
                                {"s0", ValueMap{{"0", SeatsAsSeen()}}},
                                {"c", std::ssize(hands.At("0").AsList())}};
            first = With(ToDeliveredForm(before).AsMap(),
                         {{"history", hand}, {"privateIds", ValueList{rig.victim.id}}, {"id", History().id}, {"t", 5}});
            if (GetParam().written == Written::TheFirstHandBesideALargeRoom) first["u"] = Crowded(first);
            rig.victim.Do(Set(History(), first));
        }
        return first;
    }

    Value Room() { return rig.victim.Node(roomPath); }

    // Who sat where as the hand began, as the game notes it beside the hand.
    ValueMap SeatsAsSeen() {
        const auto seated = [](const QString& id) { return With(ShortMap(), {{"i", id}}); };
        const ValueMap robot{{"i", "robot"}};
        return {{"0", seated(rig.victim.id)}, {"1", seated(rig.hostile.id)}, {"2", robot}, {"3", robot}};
    }

    Hostile rig;
    const GameRules& rules;
    Value beforeTheEnd;
    // The server's clock as the finishing write was sent and as it was answered.
    std::int64_t finishedFrom = 0;
    std::int64_t finishedBy = 0;
};

TEST_P(Histories, AFinishedMatchHoldsEveryHandThatWasPlayedAndKeepsTheOnesWritten) {
    const Value start = Room();
    const PlayedMatch played = PlayOut(rules, start);
    const ValueMap expected = HistoryOf(start, played);
    const ValueMap written = PlayTheMatch(played);
    ASSERT_TRUE(room::IsFinished(Room())) << "the match did not end";

    const Value stored = rig.entitled.Fields(History());
    ASSERT_TRUE(stored.IsMap()) << "the match has no history";
    const Value& history = stored["history"];
    for (const auto& [key, entry] : expected) EXPECT_EQ(history[key], entry) << key.toStdString();
    if (written.empty()) {
        EXPECT_EQ(EntriesOf(history).size(), expected.size()) << "the server wrote only what was played";
        ValueMap room = stored.AsMap();
        for (const QString field : {"history", "privateIds", "id", "t"}) room.Erase(field);
        ValueMap node = ToDeliveredForm(beforeTheEnd).AsMap();
        node.Erase("t");
        EXPECT_EQ(Value(room), Value(node)) << "a new history holds the room before the end";
        EXPECT_EQ(stored["id"], History().id);
    } else {
        EXPECT_EQ(history["s0"], written.At("history")["s0"]) << "the written hand was rewritten";
        EXPECT_EQ(stored["u"], written.At("u")) << "the room of the written history was rewritten";
    }
    // The history's time is the server's at the finish, whatever a member wrote it as.
    ASSERT_TRUE(stored["t"].IsInteger());
    EXPECT_GE(stored["t"].AsInteger(), finishedFrom);
    EXPECT_LE(stored["t"].AsInteger(), finishedBy);
    const Value finishedAt = stored["t"];
    rig.Wait(std::chrono::hours(1));
    for (const Value& time : {Value(5), Value(ToUnixMs(rig.clock.UtcNow())), Value(ValueMap{{"t", 1}})}) {
        rig.victim.Do(Set(History(), With(stored.AsMap(), {{"t", time}})));
        EXPECT_EQ(rig.entitled.Fields(History())["t"], finishedAt) << "a later write keeps it";
    }
    QStringList ids;
    for (const Value& id : ItemsOf(stored["privateIds"])) ids << TextOf(id);
    if (!written.empty()) {
        EXPECT_EQ(ids.value(0), rig.victim.id) << "the stored ids come first";
    }
    ids.sort();
    QStringList players{rig.victim.id, rig.hostile.id};
    players.sort();
    EXPECT_EQ(ids, players) << "the ids are those who held a seat";

    // Each hand replays from its deal to the summary stored, and the last to the match's end.
    Replay replay(rig, rules);
    for (int hand = 0, pointer = -1; expected.Contains(QString::number(hand)); ++hand) {
        const QString key = QString::number(hand);
        pointer += static_cast<int>(expected.At(key).AsList().size());
        const MatchPtr match = replay.At(History().id, stored, pointer);
        EXPECT_TRUE(match->RoundOver()) << "hand " << hand;
        EXPECT_EQ(match->CreateSummary(), expected.At('h' + key)) << "hand " << hand;
        if (!expected.Contains(QString::number(hand + 1))) {
            EXPECT_TRUE(match->Over(true));
        }
    }
}

// A member writes each hand into the history as the hand ends, as the game does, and the match is left after its
// third: the history is dated by the last hand written, by the server's clock and never by the member's word.
class HistoryTimes : public Histories {};

TEST_P(HistoryTimes, AreTheServersAtEveryHandWrittenSoALeftMatchIsDatedByItsLastHand) {
    const Value start = Room();
    const PlayedMatch played = PlayOut(rules, start);
    const ValueMap hands = HistoryOf(start, played);
    ASSERT_TRUE(hands.Contains("3")) << "the match ends before its fourth hand";

    ValueMap written{{"c", 0}};
    ValueMap stored;
    // The server's clock as each hand's write was sent and as it was answered, and the time that the history then had.
    std::vector<std::tuple<std::int64_t, std::int64_t, Value>> times;
    for (const PlayedMatch::Write& turn : played.turns) {
        const Value before = Room();
        (turn.seat == Seat(1) ? rig.hostile : rig.victim).Do(InRoom(turn.update));
        if (!turn.update.Contains("l")) continue;
        const QString hand = QString::number(times.size());
        written[hand] = hands.At(hand);
        written['h' + hand] = hands.At('h' + hand);
        written["c"] = IntegerOf(written["c"]) + std::ssize(hands.At(hand).AsList());
        rig.Wait(std::chrono::minutes(1));
        const std::int64_t sent = ToUnixMs(rig.clock.UtcNow());
        stored = With(ToDeliveredForm(before).AsMap(), {{"history", written},
                                                        {"privateIds", ValueList{rig.victim.id}},
                                                        {"id", History().id},
                                                        {"t", sent - 3'600'000}});
        rig.victim.Do(Set(History(), stored));
        times.emplace_back(sent, ToUnixMs(rig.clock.UtcNow()), rig.entitled.Fields(History())["t"]);
        if (times.size() == 3) break;
    }
    ASSERT_FALSE(room::IsFinished(Room()));
    for (const std::size_t hand : {1, 2}) {
        const auto& [sent, answered, time] = times.at(hand);
        ASSERT_TRUE(time.IsInteger()) << "hand " << hand;
        EXPECT_GE(time.AsInteger(), sent) << "hand " << hand;
        EXPECT_LE(time.AsInteger(), answered) << "hand " << hand;
    }
    EXPECT_LT(std::get<2>(times[1]).AsInteger(), std::get<2>(times[2]).AsInteger());

    // Nobody plays on; a later write that records no hand, such as who sat where during the third, leaves the match
    // dated by its third.
    rig.Wait(std::chrono::hours(1));
    written["s2"] = ValueMap{{"0", SeatsAsSeen()}};
    rig.victim.Do(Set(History(), With(stored, {{"history", written}, {"t", ToUnixMs(rig.clock.UtcNow())}})));
    const Value last = rig.entitled.Fields(History());
    EXPECT_EQ(last["history"]["s2"], written.At("s2"));
    EXPECT_EQ(last["t"], std::get<2>(times[2]));
}

// A history that an older server let grow to near a document's bound, beside a match that then ends: the server writes
// in the hands that fit, in their order, and stores no document larger than a document may be.
TEST(AHistoryNearItsBound, TakesTheHandsThatFitInTheirOrder) {
    Hostile rig(Project::Zamrok);
    const GameRules& rules = RulesOf(Project::Zamrok);
    CreateRoom(rig.victim, roomId, With(RealDeal(rules), {{"p/1", "robot"}}));
    rig.victim.Do(StartMatch());
    const Value start = rig.victim.Node(roomPath);
    const ValueMap hands = HistoryOf(start, PlayOut(rules, start));
    ASSERT_TRUE(hands.Contains("1")) << "the match has a single hand";

    ValueMap old = With(
        ToDeliveredForm(start).AsMap(),
        {{"history", ValueMap{{"c", 0}}}, {"privateIds", ValueList{rig.victim.id}}, {"id", History().id}, {"x", ""}});
    const auto size = [&](const QString& hand) {
        return 1 + 2 * hand.size() + StoredSize(hands.At(hand)) + StoredSize(hands.At('h' + hand));
    };
    old["x"] = QString(qsizetype(limits::documentBytes - StoredSize(old) - size("0") - size("1") / 2), 'x');
    rig.SeedFields(History(), old);
    RawClient& victim = rig.Reconnect(rig.victim);
    Join(victim);
    victim.Do(PlayToTheEnd(victim, rules));
    ASSERT_TRUE(room::IsFinished(victim.Node(roomPath))) << "the match did not end";

    const Value stored = victim.Fields(History());
    EXPECT_LE(StoredSize(stored), limits::documentBytes);
    EXPECT_EQ(stored["x"], old.At("x"));
    const Value& history = stored["history"];
    EXPECT_EQ(history["0"], hands.At("0"));
    EXPECT_EQ(history["h0"], hands.At("h0"));
    EXPECT_EQ(history["1"], Value()) << "a hand that does not fit";
    EXPECT_EQ(history["c"], std::ssize(hands.At("0").AsList()));
    const MatchPtr replayed =
        Replay(rig, rules).At(History().id, stored, static_cast<int>(hands.At("0").AsList().size()) - 1);
    EXPECT_EQ(replayed->CreateSummary(), hands.At("h0"));
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    static const std::map<Written, std::string> names{{Written::None, "NoHandWritten"},
                                                      {Written::TheFirstHand, "TheFirstHandWritten"},
                                                      {Written::TheFirstHandBesideALargeRoom, "BesideALargeRoom"}};
    return ProjectSelector(info.param.title).productName().toStdString() + names.at(info.param.written);
}

INSTANTIATE_TEST_SUITE_P(
    Server, Histories,
    testing::Values(Case{Project::Zamrok, Written::None}, Case{Project::Zamrok, Written::TheFirstHand},
                    Case{Project::Whist, Written::None}, Case{Project::Hearts, Written::TheFirstHand},
                    Case{Project::Dominoes, Written::None}, Case{Project::Dominoes, Written::TheFirstHand},
                    Case{Project::Whist, Written::TheFirstHandBesideALargeRoom}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(Server, HistoryTimes, testing::Values(Case{Project::Hearts, Written::TheFirstHand}), NameOf);

}  // namespace
}  // namespace tavlo::server
