#include <deque>

#include "core/calendar.h"
#include "core/game_rules.h"
#include "core/room_settings.h"
#include "games/titles/titles.h"
#include "platform/wire/tree.h"
#include "server/base/values.h"
#include "server/operator.h"
#include "server/service/hostile.h"
#include "server/tournaments/bracket.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using wire::Commit;

const GameRules& RulesOf(const Rig& rig) { return tavlo::RulesOf(rig.options.title); }

// The victim hosts in seat 0, "hostile" plays seat 1, "third" plays seat 2, a robot seat 3, and "entitled" watches.
// Every hand but the last is written, and the last, which ends the match, is returned. A quick hand's room ends its
// match as the title shortens it.
wire::UpdateTree PlayAMatch(Hostile& rig, bool thirdLeaves = false, bool quickHand = false) {
    const GameRules& rules = RulesOf(rig);
    ValueMap room = With(RealDeal(rules), {{"p/2", ""}});
    if (quickHand) room["h"] = RoomSettings{.quickHand = true}.Pack();
    CreateRoom(rig.victim, roomId, room);
    Join(rig.hostile, 1);
    Join(rig.third, 2);
    Join(rig.entitled);
    rig.victim.Do(StartMatch());
    const wire::UpdateTree finish = PlayToTheEnd(rig.hostile, rules);
    if (thirdLeaves) rig.third.Do(wire::SetTree{"s/" + rig.third.id, {}});
    return finish;
}

Commit Write(const RawClient& player, ValueMap fields) { return Update(player.document(), std::move(fields)); }

Value Accounts(std::initializer_list<RawClient*> players) {
    ValueMap accounts;
    for (RawClient* player : players) accounts[player->id] = player->Fields(player->document());
    return accounts;
}

// What a finishing client once wrote for a player who won at an open table, week and all.
ValueMap WinnersFigures(Hostile& rig, const RawClient& player) {
    const Value one = Value::Increment(1);
    return {{"totalMatches", one},
            {"wins", one},
            {"stars", Value::Increment(12)},
            {WeeklyField("wins", rig.clock.UtcNow()), one},
            {"playedWith", ValueMap{{player.id == rig.victim.id ? rig.hostile.id : rig.victim.id, ShortMap()}}}};
}

// The figures of a match are the server's, counted as the match ends, whoever writes that end.
Hole Counted(const char* name, Project title, bool thirdLeaves, std::function<void(Hostile&)> hostile) {
    return {name,
            [thirdLeaves](Hostile& rig) { PlayAMatch(rig, thirdLeaves); },
            [](Hostile& rig) {
                return Accounts({&rig.victim, &rig.third});
            },
            std::move(hostile),
            [](Hostile& rig) { rig.entitled.Do(PlayToTheEnd(rig.entitled, RulesOf(rig))); },
            title};
}

std::vector<Hole> MatchHoles(Project title) {
    return {
        Counted("a player's own figures", title, false,
                [](Hostile& rig) { rig.victim.Ask(Write(rig.victim, WinnersFigures(rig, rig.victim))); }),
        Counted("another's figures", title, false,
                [](Hostile& rig) {
                    Commit batch = Write(rig.victim, WinnersFigures(rig, rig.victim));
                    batch.writes.push_back(Write(rig.third, WinnersFigures(rig, rig.third)).writes[0]);
                    rig.hostile.Ask(batch);
                }),
        Counted("a leaver's figures before the end", title, true,
                [](Hostile& rig) {
                    rig.third.Ask(Write(rig.third, {{"runs", Value::Increment(-1)}, {"leaves", 0}}));
                    rig.third.Ask(Write(rig.third, {{"totalMatches", Value::Increment(1)}}));
                }),
        {"a finish that no game would write", [](Hostile& rig) { PlayAMatch(rig); },
         [](Hostile& rig) {
             return Accounts({&rig.victim, &rig.third});
         },
         [](Hostile& rig) { rig.hostile.Ask(FinishMatch()); },
         [](Hostile& rig) { rig.hostile.Do(PlayToTheEnd(rig.hostile, RulesOf(rig))); }, title},
        {"a quick hand's figures", [](Hostile& rig) { PlayAMatch(rig, false, true); },
         [](Hostile& rig) { return Accounts({&rig.victim}); },
         [](Hostile& rig) { rig.victim.Ask(Write(rig.victim, WinnersFigures(rig, rig.victim))); },
         [](Hostile& rig) { rig.entitled.Do(PlayToTheEnd(rig.entitled, RulesOf(rig))); }, title},

        {"a second rating for the same match",
         [](Hostile& rig) {
             rig.hostile.Do(PlayAMatch(rig));
             rig.hostile.Do(
                 Write(rig.victim, {{"ratingSum", Value::Increment(5)}, {"ratingNumber", Value::Increment(1)}}));
         },
         [](Hostile& rig) { return Accounts({&rig.victim}); },
         [](Hostile& rig) {
             rig.hostile.Ask(
                 Write(rig.victim, {{"ratingSum", Value::Increment(5)}, {"ratingNumber", Value::Increment(1)}}));
         },
         [](Hostile& rig) {
             rig.entitled.Do(
                 Write(rig.victim, {{"ratingSum", Value::Increment(5)}, {"ratingNumber", Value::Increment(1)}}));
         },
         title},
        {"rating one who did not play", [](Hostile& rig) { rig.hostile.Do(PlayAMatch(rig)); },
         [](Hostile& rig) {
             return Accounts({&rig.victim, &rig.entitled});
         },
         [](Hostile& rig) {
             rig.hostile.Ask(
                 Write(rig.entitled, {{"ratingSum", Value::Increment(1)}, {"ratingNumber", Value::Increment(1)}}));
         },
         [](Hostile& rig) {
             rig.entitled.Do(
                 Write(rig.victim, {{"ratingSum", Value::Increment(1)}, {"ratingNumber", Value::Increment(1)}}));
         },
         title},
    };
}

// A tournament of four in which the victim is registered, with its first table's match played out.
struct Table {
    QString tournament;
    QString room;
    QString path() const { return QString("t10/%1/0/%2").arg(tournament, room); }
};

// Every hand of the table's match but the last is written; the victim writes that one.
Table PlayATable(Hostile& rig) {
    Table table;
    table.tournament =
        CreateTournament(rig.options.dataDir, {.name = "Cup", .places = 4, .coins = 70, .registration = 1, .round = 4});
    rig.Wait(2s);
    rig.victim.Do(wire::UpdateTree{"t10/" + table.tournament,
                                   {{"u/" + rig.victim.id, With(ShortMap(), {{"k", rig.victim.id}})}, {"c", 1}}});
    rig.Wait(1min);
    table.room = bracket::RoomId(table.tournament, 0, 0);
    Join(rig.victim, {}, table.room);
    Join(rig.entitled, {}, table.room);
    Join(rig.hostile, {}, table.room);
    rig.victim.Do(StartTable(rig.victim, RulesOf(rig), table.room));
    PlayToTheEnd(rig.victim, RulesOf(rig), table.room);
    return table;
}

// The victim sits at the table, as his current one says.
Table TableOf(Hostile& rig) {
    const QString room = TextOf(rig.victim.Node("s/" + rig.victim.id));
    return {room.section('_', 0, 0), room};
}

Value Result(Hostile& rig) { return rig.victim.Node(TableOf(rig).path()); }

std::vector<Hole> operator+(std::vector<Hole> some, std::vector<Hole> more) {
    std::ranges::move(more, std::back_inserter(some));
    return some;
}

// A table's result is the one that its match gives as it ends, whoever writes that end.
Hole Decided(const char* name, Project title, std::function<void(Hostile&)> hostile) {
    return {name,
            [](Hostile& rig) { PlayATable(rig); },
            Result,
            std::move(hostile),
            [](Hostile& rig) { rig.entitled.Do(PlayToTheEnd(rig.entitled, RulesOf(rig), TableOf(rig).room)); },
            title};
}

std::vector<Hole> TableHoles(Project title) {
    const auto forge = [](RawClient& writer, const Table& table) {
        writer.Ask(wire::UpdateTree{table.path(), {{"r", false}, {"s", "-60|64"}}});
        writer.Ask(wire::UpdateTree{table.path(), {{"r", true}, {"s", "64|-60"}}});
    };
    return {
        Decided("a stranger's result", title, [forge](Hostile& rig) { forge(rig.hostile, TableOf(rig)); }),
        Decided("a registrant's own result", title, [forge](Hostile& rig) { forge(rig.victim, TableOf(rig)); }),
    };
}

}  // namespace

// Each title's cases are named after it.
std::vector<Hole> FigureHoles() {
    static std::deque<std::string> names;
    std::vector<Hole> holes;
    for (const Project title : {Project::Zamrok, Project::Whist, Project::Hearts, Project::Dominoes}) {
        for (Hole& hole : MatchHoles(title) + TableHoles(title)) {
            hole.name =
                names.emplace_back(ProjectSelector(title).productName().toStdString() + ' ' + hole.name).c_str();
            holes.push_back(std::move(hole));
        }
    }
    return holes;
}

// The end of a match offers its ratings only at a table that seats anybody: here the host turned to seating by
// request while it ran.
TEST(Ratings, AreOfferedOnlyWhereTheTableSeatsAnybody) {
    Hostile rig;
    const wire::UpdateTree finish = PlayAMatch(rig);
    rig.victim.Do(wire::UpdateTree{roomPath, {{"h", RoomSettings{.seatingPermissions = Seating::ByRequest}.Pack()}}});
    rig.hostile.Do(finish);
    const Value before = Accounts({&rig.victim});
    EXPECT_EQ(rig.entitled.Try(
                  Write(rig.victim, {{"ratingSum", Value::Increment(5)}, {"ratingNumber", Value::Increment(1)}})),
              ErrorCode::Denied);
    EXPECT_EQ(Accounts({&rig.victim}), before);
}

}  // namespace tavlo::server
