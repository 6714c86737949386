#include <deque>

#include "core/game_rules.h"
#include "core/room_settings.h"
#include "games/titles/titles.h"
#include "platform/wire/tree.h"
#include "rooms/match_results.h"
#include "server/operator.h"
#include "server/service/hostile.h"
#include "server/tournaments/bracket.h"
#include "server/values.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using wire::Commit;

const GameRules& RulesOf(const Rig& rig) { return tavlo::RulesOf(rig.options.title); }

// The victim hosts in seat 0, "hostile" plays seat 1 and finishes the match, "third" plays seat 2, a robot seat 3,
// and "entitled" watches. A quick hand's room ends its match as the title shortens it.
void PlayAMatch(Hostile& rig, bool thirdLeaves = false, bool quickHand = false) {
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
    rig.hostile.Do(finish);
}

// What the game's finishing client writes.
Commit Truth(Hostile& rig) {
    return ClientFigures(RulesOf(rig), roomId, rig.victim.Node(roomPath),
                         {rig.victim.id, rig.hostile.id, rig.third.id, "robot"});
}

ValueMap FiguresOf(Hostile& rig, const RawClient& player) {
    for (const DocumentWrite& write : Truth(rig).writes) {
        if (write.path.id == player.id) return write.fields;
    }
    ADD_FAILURE() << "the game counts nothing for that player";
    return {};
}

Commit Write(const RawClient& player, ValueMap fields) { return Update(player.document(), std::move(fields)); }

Value Accounts(std::initializer_list<RawClient*> players) {
    ValueMap accounts;
    for (RawClient* player : players) accounts[player->id] = player->Fields(player->document());
    return accounts;
}

// The figures as the game gives them, but for what `change` makes of them.
Hole Figures(const char* name, Project title, std::function<ValueMap(ValueMap)> change) {
    return {name,
            [](Hostile& rig) { PlayAMatch(rig); },
            [](Hostile& rig) { return Accounts({&rig.victim}); },
            [change](Hostile& rig) { rig.hostile.Ask(Write(rig.victim, change(FiguresOf(rig, rig.victim)))); },
            [](Hostile& rig) { rig.hostile.Do(Write(rig.victim, FiguresOf(rig, rig.victim))); },
            title};
}

ValueMap WinAsLoss(ValueMap fields) {
    ValueMap swapped;
    for (const auto& [field, value] : fields) {
        QString other = field;
        if (field.startsWith("wins")) other.replace(0, 4, "loses");
        if (field.startsWith("loses")) other.replace(0, 5, "wins");
        swapped[other] = value;
    }
    return swapped;
}

std::int64_t StepOf(const ValueMap& fields) { return fields.At("stars").AsPlaceholder().operand.AsInteger(); }

std::vector<Hole> MatchHoles(Project title) {
    const auto starsBy = [](std::int64_t step) {
        return [step](ValueMap fields) { return With(fields, {{"stars", Value::Increment(step)}}); };
    };
    return {
        Figures("a huge stars step", title, starsBy(-2'000'000'000)),
        Figures("a stars step one off", title,
                [](ValueMap fields) {
                    return With(fields, {{"stars", Value::Increment(StepOf(fields) + 1)}});
                }),
        Figures("the win written as a loss", title, WinAsLoss),
        {"a quick hand's stars step one off", [](Hostile& rig) { PlayAMatch(rig, false, true); },
         [](Hostile& rig) { return Accounts({&rig.victim}); },
         [](Hostile& rig) {
             const ValueMap fields = FiguresOf(rig, rig.victim);
             rig.hostile.Ask(Write(rig.victim, With(fields, {{"stars", Value::Increment(StepOf(fields) + 1)}})));
         },
         [](Hostile& rig) { rig.hostile.Do(Write(rig.victim, FiguresOf(rig, rig.victim))); }, title},
        Figures("a counter left out", title,
                [](ValueMap fields) {
                    fields.Erase("totalMatches");
                    return fields;
                }),
        Figures("a counter bumped twice", title,
                [](ValueMap fields) {
                    return With(fields, {{"totalMatches", Value::Increment(2)}});
                }),
        Figures("another's player in playedWith", title,
                [](ValueMap fields) {
                    fields["playedWith"].EditMap()["someone else"] = ShortMap();
                    return fields;
                }),
        {"a counter for a player not in the match", [](Hostile& rig) { PlayAMatch(rig); },
         [](Hostile& rig) {
             return Accounts({&rig.victim, &rig.entitled});
         },
         [](Hostile& rig) { rig.hostile.Ask(Write(rig.entitled, FiguresOf(rig, rig.victim))); },
         [](Hostile& rig) { rig.hostile.Do(Write(rig.victim, FiguresOf(rig, rig.victim))); }, title},
        {"strangers typed into the seats",
         [](Hostile& rig) {
             const QString own = "Room0STRAY";
             CreateRoom(rig.hostile, own, RealDeal(RulesOf(rig)));
             rig.hostile.Ask(wire::UpdateTree{"r10/" + own, {{"p/1", rig.victim.id}, {"p/2", rig.third.id}}});
             rig.hostile.Ask(wire::UpdateTree{"r10/" + own, {{"k", 2}, {"m", 1}, {"q", 100}}});
             rig.hostile.Ask(PlayToTheEnd(rig.hostile, RulesOf(rig), own));
         },
         [](Hostile& rig) {
             return Accounts({&rig.victim, &rig.third});
         },
         [](Hostile& rig) {
             const Value one = Value::Increment(1);
             const ValueMap figures{{"stars", Value::Increment(-2'000'000'000)},
                                    {"wins", one},
                                    {"loses", one},
                                    {"totalMatches", one},
                                    {"playedWith", ValueMap{{rig.hostile.id, ShortMap()}}}};
             Commit batch = Write(rig.victim, figures);
             batch.writes.push_back(Write(rig.third, figures).writes[0]);
             rig.hostile.Ask(batch);
         },
         [](Hostile& rig) {
             PlayAMatch(rig);
             rig.hostile.Do(Truth(rig));
         },
         title},
        {"a player counted twice in one batch", [](Hostile& rig) { PlayAMatch(rig); },
         [](Hostile& rig) { return Accounts({&rig.victim}); },
         [](Hostile& rig) {
             Commit twice = Write(rig.victim, FiguresOf(rig, rig.victim));
             twice.writes.push_back(twice.writes[0]);
             rig.hostile.Ask(twice);
         },
         [](Hostile& rig) { rig.hostile.Do(Write(rig.victim, FiguresOf(rig, rig.victim))); }, title},
        {"a leaver let off the penalty", [](Hostile& rig) { PlayAMatch(rig, true); },
         [](Hostile& rig) { return Accounts({&rig.third}); },
         [](Hostile& rig) {
             ValueMap fields = FiguresOf(rig, rig.third);
             EXPECT_TRUE(fields.Contains("leaves"));
             rig.hostile.Ask(Write(rig.third, With(fields, {{"stars", Value::Increment(0)}})));
         },
         [](Hostile& rig) { rig.hostile.Do(Write(rig.third, FiguresOf(rig, rig.third))); }, title},
        {"a leaver counted as present", [](Hostile& rig) { PlayAMatch(rig, true); },
         [](Hostile& rig) { return Accounts({&rig.third}); },
         [](Hostile& rig) {
             rig.hostile.Ask(Write(rig.third, {{"totalMatches", Value::Increment(1)},
                                               {"loses", Value::Increment(1)},
                                               {"stars", FiguresOf(rig, rig.third).At("stars")}}));
         },
         [](Hostile& rig) { rig.hostile.Do(Truth(rig)); }, title},

        {"a second rating for the same match",
         [](Hostile& rig) {
             PlayAMatch(rig);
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
        {"rating one who did not play", [](Hostile& rig) { PlayAMatch(rig); },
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
    rig.victim.Do(StartTable(rig.victim, RulesOf(rig), table.room));
    const wire::UpdateTree finish = PlayToTheEnd(rig.victim, RulesOf(rig), table.room);
    rig.victim.Do(finish);
    return table;
}

// The victim sits at the table, as his current one says.
Table TableOf(Hostile& rig) {
    const QString room = TextOf(rig.victim.Node("s/" + rig.victim.id));
    return {room.section('_', 0, 0), room};
}

ValueMap TrueResult(Hostile& rig) {
    return TournamentResult(RulesOf(rig),
                            *RulesOf(rig).CreateMatch(ToDeliveredForm(rig.victim.Node("r10/" + TableOf(rig).room))));
}

wire::UpdateTree Report(Hostile& rig, const ValueMap& result) { return {TableOf(rig).path(), result}; }

Value Result(Hostile& rig) { return rig.victim.Node(TableOf(rig).path()); }

std::vector<Hole> operator+(std::vector<Hole> some, std::vector<Hole> more) {
    std::ranges::move(more, std::back_inserter(some));
    return some;
}

std::vector<Hole> TableHoles(Project title) {
    const auto hostileReports = [](std::function<ValueMap(ValueMap)> change) {
        return [change](Hostile& rig) { rig.victim.Ask(Report(rig, change(TrueResult(rig)))); };
    };
    const auto theTruth = [](Hostile& rig) { rig.victim.Do(Report(rig, TrueResult(rig))); };
    return {
        {"a table's winner turned round", [](Hostile& rig) { PlayATable(rig); }, Result,
         hostileReports([](ValueMap result) {
             return With(result, {{"r", result.At("r") != true}});
         }),
         theTruth, title},
        {"a table's scores made up", [](Hostile& rig) { PlayATable(rig); }, Result, hostileReports([](ValueMap result) {
             return With(result, {{"s", "9|1"}});
         }),
         theTruth, title},
        {"a stranger's result, and a spectator's true one",
         [](Hostile& rig) {
             PlayATable(rig);
             Join(rig.hostile, {}, TableOf(rig).room);
         },
         Result,
         [](Hostile& rig) {
             ValueMap result = TrueResult(rig);
             rig.hostile.Ask(Report(rig, With(result, {{"r", result.At("r") != true}})));
         },
         [](Hostile& rig) { rig.entitled.Do(Report(rig, TrueResult(rig))); }, title},
        {"a finished table's match rewritten before its result",
         [](Hostile& rig) {
             PlayATable(rig);
             Join(rig.hostile, {}, TableOf(rig).room);
         },
         Result,
         [](Hostile& rig) {
             const QString path = "r10/" + TableOf(rig).room;
             const Value room = rig.hostile.Node(path);
             const ValueMap truth = TrueResult(rig);
             const QString current = QString::number(RulesOf(rig).CreateMatch(ToDeliveredForm(room))->h);
             const QString last = QString::number(current.toInt() - 1);
             // The match's last hand once more, which the finished match never had: the rules refuse it.
             EXPECT_TRUE(rig.hostile
                             .Ask(wire::UpdateTree{path,
                                                   {{current, room[last]},
                                                    {"l", ValueMap{{"1", room[u"l"].AsMap().begin()->second}}},
                                                    {QString::number(current.toInt() + 1) + "/0", room[current]["0"]}}})
                             .error);
             const ValueMap rewritten = With(truth, {{"s", "1|1|1|1"}});
             rig.hostile.Ask(Report(rig, rewritten));
         },
         theTruth, title},
        {"a finished table started again before its result",
         [](Hostile& rig) {
             PlayATable(rig);
             Join(rig.hostile, {}, TableOf(rig).room);
         },
         [](Hostile& rig) {
             return ValueMap{{"k", rig.victim.Node("r10/" + TableOf(rig).room)["k"]}, {"result", Result(rig)}};
         },
         [](Hostile& rig) {
             rig.hostile.Ask(wire::UpdateTree{"r10/" + TableOf(rig).room, {{"k", 2}, {"m", 2}, {"q", 100}}});
         },
         theTruth, title},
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

}  // namespace tavlo::server
