#include "core/calendar.h"
#include "core/room_settings.h"
#include "games/titles/titles.h"
#include "platform/wire/tree.h"
#include "server/base/values.h"
#include "server/service/hostile.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t mostRead = std::numeric_limits<int>::max();

class CountedTable;

// What a player did, or what his profile held, before the match at his table ended.
struct Meddling {
    const char* name;
    // Left in Ann's profile before the match, as an older version or the operator may have left them.
    ValueMap annsFields;
    // Left there while the server was down for a moment during the match, from which Ann did not come back.
    ValueMap whileAway = {};
    std::function<void(CountedTable&)> meddle = [](CountedTable&) {};
};

// Ann hosts an open table in seat 0, Bob plays seat 1 and Carl seat 2, a robot seat 3, and Dee watches. Every turn but
// the last is played; Bob writes that one, which ends the match.
class CountedTable : public Rig {
public:
    explicit CountedTable(const Meddling& meddling) {
        if (!meddling.annsFields.empty()) {
            SeedFields(ann->document(), meddling.annsFields);
            ComeBack({&ann, &bob, &carl, &dee});
        }
        CreateRoom(
            *ann, roomId,
            With(RealDeal(rules), {{"p/2", ""}, {"h", RoomSettings{.seatingPermissions = Seating::Free}.Pack()}}));
        Join(*bob, 1);
        Join(*carl, 2);
        Join(*dee);
        ann->Do(StartMatch());
        finish = PlayToTheEnd(*bob, rules);
        if (!meddling.whileAway.empty()) {
            SeedFields(ann->document(), meddling.whileAway);
            ComeBack({&ann, &bob, &carl, &dee});
            Join(*bob, 1);
            Join(*carl, 2);
            Join(*dee);
        }
        meddling.meddle(*this);
    }

    std::vector<RawClient*> Seated() const { return {ann, bob, carl}; }

    const GameRules& rules = RulesOf(options.title);
    RawClient* ann = &Player();
    RawClient* bob = &Player();
    RawClient* carl = &Player();
    RawClient* dee = &Player();
    UpdateTree finish;

private:
    void ComeBack(std::initializer_list<RawClient**> players) {
        for (RawClient** player : players) *player = &Reconnect(**player);
    }
};

// One more, as far as clients read it.
std::int64_t OneMore(const Value& count) {
    return std::min(IntegerOf(count) + 1, std::max(mostRead, IntegerOf(count)));
}

// The counter's entry for the week in which `at` lies, as WeeklyField names it.
Value InWeek(const Value& profile, const QString& counter, Instant at) {
    const QString field = WeeklyField(counter, at);
    return profile[field.section('.', 0, 0)][field.section('.', 1)];
}

// The server's count of a match never refuses, and its time is its own: whatever a player's profile holds, and
// whatever a member writes as the room's time, the finisher's move goes through, every seat's last holder is counted
// once, in the week of the finishing commit, and the match's history is written.
TEST(Count, NoOwnValueOrRoomTimeKeepsAMatchFromBeingCountedOnceInItsWeek) {
    const auto writesTime = [](const Value& time) {
        return [time](CountedTable& table) {
            EXPECT_EQ(table.dee->Try(InRoom({{"t", time}})), Denied);
            EXPECT_EQ(table.ann->Try(InRoom({{"t", time}, {"c", 9}})), Denied) << "the host's neither";
        };
    };
    const auto writesTimeFromNow = [](std::chrono::milliseconds offset) {
        return [offset](CountedTable& table) {
            const Value time = ToUnixMs(table.clock.UtcNow() + offset);
            EXPECT_EQ(table.dee->Try(InRoom({{"t", time}})), Denied);
            EXPECT_EQ(table.ann->Try(InRoom({{"t", time}, {"c", 9}})), Denied) << "the host's neither";
        };
    };
    const Meddling cases[] = {
        {"counters at the top of what clients read",
         {{"totalMatches", mostRead}, {"wins", mostRead}, {"loses", mostRead}}},
        {"a full profile", {{"x", QString(4'193'800 - 100, 'x')}}},
        {"own stars at the top of the range", {}, {{"stars", most}}},
        {"own stars at the bottom of the range", {}, {{"stars", least}}},
        {"own stars written beyond what clients read",
         {},
         {},
         [](CountedTable& table) {
             const DocumentPath own = table.ann->document();
             for (const std::int64_t stars : {most, least, mostRead + std::int64_t{1}}) {
                 EXPECT_EQ(table.ann->Try(Update(own, {{"stars", stars}})), Denied) << stars;
             }
             table.ann->Do(Update(own, {{"stars", mostRead - 5}}));
             EXPECT_EQ(table.ann->Try(Update(own, {{"stars", Value::Increment(6)}})), Denied);
             table.ann->Do(Update(own, {{"stars", Value::Increment(5)}}));
         }},
        {"the room's time three weeks back", {}, {}, writesTimeFromNow(-21 * 24h)},
        {"the room's time an hour ahead", {}, {}, writesTimeFromNow(1h)},
        {"the room's time as a map",
         {},
         {},
         [&](CountedTable& table) {
             writesTime(ValueMap{{"t", 1}})(table);
             EXPECT_EQ(table.dee->Try(InRoom({{"t/x", Value::ServerTime()}})), Denied);
         }},
        {"the room's time as an instant",
         {},
         {},
         [&](CountedTable& table) { writesTime(table.clock.UtcNow())(table); }},
        {"the room's time stamped by a spectator",
         {},
         {},
         [](CountedTable& table) {
             table.dee->Do(InRoom({{"t", Value::ServerTime()}}));
         }},
    };
    for (const Meddling& meddling : cases) {
        SCOPED_TRACE(meddling.name);
        CountedTable table(meddling);
        std::map<QString, Value> before;
        for (RawClient* player : table.Seated()) before[player->id] = player->Fields(player->document());

        table.Wait(1h);
        const Instant finished = table.clock.UtcNow();
        const Reply reply = table.bob->Ask(table.finish);
        EXPECT_EQ(reply.error.code, None) << reply.error.message.toStdString();
        EXPECT_EQ(table.dee->Node(roomPath + "/k"), 1);

        const ValueList privateIds = ItemsOf(table.dee->Fields(History())["privateIds"]);
        for (RawClient* player : table.Seated()) {
            const Value& was = before[player->id];
            const Value is = player->Fields(player->document());
            EXPECT_EQ(is["totalMatches"], OneMore(was["totalMatches"]));
            EXPECT_TRUE(Holds(privateIds, player->id)) << "the history names who played";
            // Stars step by what a match gives, and never wrap around.
            EXPECT_EQ(IntegerOf(is["stars"]) < 0, IntegerOf(was["stars"]) < 0);
            if (!meddling.whileAway.empty() && player == table.ann) {
                EXPECT_EQ(is["leaves"], 1);
                EXPECT_EQ(InWeek(is, "leaves", finished), 1);
                continue;
            }
            EXPECT_TRUE(is["wins"] == OneMore(was["wins"]) || is["loses"] == OneMore(was["loses"]));
            // Once, in the finish's week and in no other.
            const Value won = InWeek(is, "wins", finished);
            const Value lost = InWeek(is, "loses", finished);
            EXPECT_TRUE((won == 1 && lost.IsNull()) || (won.IsNull() && lost == 1));
            EXPECT_EQ(EntriesOf(is[WeeklyField("wins", finished).section('.', 0, 0)]).size() +
                          EntriesOf(is[WeeklyField("loses", finished).section('.', 0, 0)]).size(),
                      1u);
            EXPECT_EQ(EntriesOf(is["playedWith"]).size(), 2u);
        }
    }
}

// A room is made with the server's time too.
TEST(Count, ARoomIsMadeWithTheServersTime) {
    Rig rig;
    RawClient& ann = rig.Player();
    ann.Do(SetTree{"s/" + ann.id, roomId});
    for (const Value& time : {Value(1), Value(rig.clock.UtcNow()), Value(ValueMap{{"t", 1}}), Value()}) {
        ValueMap room = NewRoom(ann.id);
        room["t"] = time;
        EXPECT_EQ(ann.Try(UpdateTree{roomPath, room}), Denied) << time.ToString().toStdString();
    }
    ann.Do(UpdateTree{roomPath, NewRoom(ann.id)});
    EXPECT_TRUE(ann.Node(roomPath + "/t").IsInteger());
}

}  // namespace
}  // namespace tavlo::server
