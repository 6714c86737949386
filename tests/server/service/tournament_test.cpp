/*
 * Runs tournaments on a test server from the plan to the prize, and tests the bracket's own sums
 * without one. Announce comes first in a test, for it sets the id from which Register and Report
 * build their paths. After Register a minute has to pass before the first round's table can be
 * played, and Report plays table 0 of a round, the one Ann is seated at.
 */
#include "core/game_rules.h"
#include "games/titles/titles.h"
#include "server/operator.h"
#include "server/service/rig.h"
#include "server/tournaments/bracket.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;

class TournamentTest : public testing::Test {
protected:
    void Announce(int places) {
        id =
            CreateTournament(rig.options.dataDir,
                             {.name = "Cup", .places = places, .coins = 70, .stars = 9, .registration = 1, .round = 4});
        // The plan goes in by the data folder, not by a client, so the running server needs a
        // moment to pick it up.
        rig.Wait(2s);
    }
    void Register(RawClient& player) {
        player.Do(wire::UpdateTree{"t10/" + id, {{"u/" + player.id, With(ShortMap(), {{"k", player.id}})}, {"c", 1}}});
    }
    // Plays the round's first table out, with the first robot match that ends as wanted, which decides the table.
    void Report(RawClient& player, int round, const std::function<bool(const Match&)>& wanted) {
        const GameRules& rules = RulesOf(rig.options.title);
        const QString table = bracket::RoomId(id, round, 0);
        Join(player, {}, table);
        player.Do(StartTable(player, rules, table));
        const Value room = player.Node("r10/" + table);
        // The search runs on a copy of the started room, from seed 1 upwards, and stops only at a
        // match that wanted accepts, so some seed must satisfy it. The same seed then makes the
        // server's match end as the copy did.
        std::uint64_t seed = 1;
        while (!wanted(*PlayOut(rules, room, seed).finished)) ++seed;
        player.Do(PlayToTheEnd(player, rules, table, seed));
    }
    bool SeatZeroWins(const Match& match) const { return RulesOf(rig.options.title).HasWon(Seat(0), match); }

    Rig rig;
    QString id;
};

TEST_F(TournamentTest, RunsFromRegistrationToThePrizeAcrossRestarts) {
    // Eight places make two tables of four. Each sends on one pair, so round 1 is the final.
    Announce(8);
    RawClient& ann = rig.Player();
    Register(ann);
    rig.Wait(1min);
    const QString first = bracket::RoomId(id, 0, 0);
    ASSERT_EQ(ann.pushes.size(), 1u);
    EXPECT_EQ(ann.pushes[0].At("content"), first);
    const Value room = ann.Node("r10/" + first);
    EXPECT_EQ(room["v"]["0"]["i"], ann.id);
    // Seat 0 is kept for Ann under "v" but stays empty in "p" until she joins; robots have the
    // rest.
    EXPECT_EQ(room["p"], Value(ValueMap{{"0", ""}, {"1", "robot"}, {"2", "robot"}, {"3", "robot"}}));

    Report(ann, 0, [&](const Match& match) { return SeatZeroWins(match); });
    rig.Wait(4min);
    const Value cup = ann.Node("t10/" + id);
    const QString unplayed = bracket::RoomId(id, 0, 1);
    // Ann is the only entrant, so the second table is decided without a match.
    EXPECT_EQ(cup["0"][unplayed]["s"], "0|0");
    EXPECT_EQ(ann.Node("r10/" + unplayed).AsMap().size(), 2u);
    EXPECT_EQ(cup["1"][bracket::RoomId(id, 1, 0)]["p"]["0"], ann.id);

    Report(ann, 1, [&](const Match& match) { return SeatZeroWins(match); });
    // The final counts as a match, before the prize.
    const Value counted = ann.Fields(ann.document());
    EXPECT_EQ(counted["totalMatches"], 2);
    // A start must not pay the final's prize again: 70 coins rather than 140 show that it was paid
    // once.
    for (int restart = 0; restart < 2; ++restart) {
        rig.Stop();
        rig.Start();
        rig.Wait(3min);
    }
    RawClient& back = rig.Reconnect(ann);
    EXPECT_EQ(back.Node("t10/" + id)["e"], true);
    EXPECT_EQ(back.Fields(back.document())["coins"], 70);
    EXPECT_EQ(back.Fields(back.document())["stars"], counted["stars"].AsInteger() + 9);

    rig.Stop();
    // The lifetime runs out while the server is down, so the removal has to come with the start.
    rig.clock.Advance(bracket::lifetime);
    rig.Start();
    RawClient& later = rig.Player();
    EXPECT_TRUE(later.Node("t10/" + id).IsNull());
    EXPECT_TRUE(later.Node("r10/" + first).IsNull());
}

// As a match that ended before the server kept tables' results left it: the round's end reads the match.
TEST_F(TournamentTest, ATableWhoseMatchEndedWithoutAResultIsDecidedByThatMatch) {
    Announce(8);
    RawClient& ann = rig.Player();
    Register(ann);
    rig.Wait(1min);
    const QString first = bracket::RoomId(id, 0, 0);
    Report(ann, 0, [](const Match&) { return true; });
    Value cup = ann.Node("t10/" + id);
    const Value decided = cup["0"][first];
    ASSERT_TRUE(decided["s"].IsText());
    // Only the result is cut out. The finished match stays in its room, from which the round's end
    // has to work out the same "r" and "s".
    cup.EditMap()["0"].EditMap()[first].EditMap().Erase("r");
    cup.EditMap()["0"].EditMap()[first].EditMap().Erase("s");
    rig.Seed("t10", id, cup);

    rig.Wait(4min);
    RawClient& back = rig.Reconnect(ann);
    const Value judged = back.Node("t10/" + id)["0"][first];
    EXPECT_EQ(judged["r"], decided["r"]);
    EXPECT_EQ(judged["s"], decided["s"]);
    EXPECT_EQ(back.Node("r10/" + first)["k"], 1) << "the finished room stays as it is";
}

TEST_F(TournamentTest, OneThatNobodyEntersJustEnds) {
    Announce(4);
    rig.Wait(1min);
    const Value cup = rig.Player().Node("t10/" + id);
    EXPECT_EQ(cup["e"], true);
    EXPECT_EQ(cup["s"], 1);
    EXPECT_TRUE(cup["0"].IsNull());
}

TEST_F(TournamentTest, InHeartsTheHighestTotalTakesThePartnerAlong) {
    const QTemporaryDir folder;
    rig.Stop();
    rig.options = {.title = Project::Hearts, .dataDir = folder.path(), .hasty = true};
    rig.Start();
    Announce(4);
    RawClient& ann = rig.Player();
    Register(ann);
    rig.Wait(1min);
    // Seat 0 has not won, and so the table's "r" says false, but its partner has the highest total.
    Report(ann, 0, [](const Match& match) {
        const int highest = std::ranges::max(match.scores);
        // Scores of 10, 4, 25 and 7 would do: seat 2 is highest and takes Ann at seat 0 along to
        // the prize.
        return match.scores[0] != highest && match.scores[2] == highest;
    });
    rig.Wait(2s);
    EXPECT_EQ(ann.Fields(ann.document())["coins"], 70);
}

TEST_F(TournamentTest, APlanThatCannotBeRunIsRefused) {
    // One field is wrong in each plan. Twelve places are no power of two; 512 are, but too many.
    const std::vector<TournamentPlan> plans{
        {.name = " ", .places = 4},
        {.name = "Cup", .places = 12},
        {.name = "Cup", .places = 512},
        {.name = "Cup", .places = 4, .fee = -1},
        {.name = "Cup", .places = 4, .minRank = 8},
        {.name = "Cup", .places = 4, .coins = 0},
        {.name = "Cup", .places = 8, .round = 4000},
    };
    for (const TournamentPlan& plan : plans) EXPECT_THROW(CreateTournament(rig.options.dataDir, plan), StartError);
}

TEST(Bracket, PartnersStayTogetherAndEveryGameSeatsFour) {
    const auto table = [](QString names, bool won) {
        return ValueMap{{"p", ValueList{QString(names[0]), QString(names[1]), QString(names[2]), QString(names[3])}},
                        {"r", won}};
    };
    // With "r" false, b and d go on from the first table; with true, e and g from the second.
    // Seated as b, e, d, g, they are partners again, at seats 0 and 2 and at 1 and 3.
    EXPECT_EQ(bracket::NextField(ValueMap{{"t_0_00", table("abcd", false)}, {"t_0_01", table("efgh", true)}}).join(""),
              "bedg");

    for (const Project title : {Project::Zamrok, Project::Whist, Project::Hearts, Project::Dominoes}) {
        const MatchPtr match =
            RulesOf(title).CreateMatch(bracket::TableRoom(RulesOf(title), {}, {"a", "b", "c", "d"}, {}));
        for (const Seat seat : allSeats) EXPECT_FALSE(match->Excluded(seat));
    }
}

}  // namespace
}  // namespace tavlo::server
