#include "core/texts/text_format.h"
#include "journeys/table_screen/screen_steps.h"
#include "platform/cloud/realtime.h"
#include "rooms/room_paths.h"
#include "rooms/seat_map.h"
#include "screens/menu/menu_controller.h"
#include "screens/menu/tournaments/tournament_rows.h"
#include "server/operator.h"
#include "server/tournaments/bracket.h"
#include "server/tournaments/plan.h"

namespace tavlo {
namespace {

using namespace std::chrono_literals;

constexpr int fee = 50;
constexpr int prize = 1500;
constexpr auto registration = 2min;
constexpr auto round = 15min;

class Tournaments : public testing::Test {
protected:
    void OpenList(Player& player) {
        player.Tap("Main/Online");
        player.Tap("Online/Tournaments");
        player.WaitFor(Card());
    }
    QString Card() const { return "Tournaments/tournaments/" + id; }
    void Register(Player& player) {
        player.Tap(Card());
        player.Tap("Confirmation/yes");
    }
    int Coins(Player& player) { return player.Game().account.myAccount()->coins; }

    // As the server keeps it.
    Value Node() {
        const auto read = [&](auto answer) { ann.Game().cloud.realtime.Read(TournamentPath(id), answer); };
        return world.backend.Await<Value>(read).result;
    }
    Value Table(int round, int table) {
        return Node()[QString::number(round)][server::bracket::RoomId(id, round, table)];
    }
    // Where the player sits at a table of the bracket; no seat when elsewhere.
    static Seat SeatAt(const Value& table, Player& player) {
        for (const Seat seat : allSeats) {
            if (table["p"][QString::number(seat.Index())] == player.Game().account.GetUserId()) return seat;
        }
        return Seat::None();
    }
    static bool Seated(const Value& table, Player& player) { return SeatAt(table, player).IsValid(); }
    static bool Won(const Value& table, Player& player) { return table["r"] == (SeatAt(table, player).Team() == 0); }

    // To a few seconds before the round's time runs out, so that what the players are then shown can be seen.
    void SkipToTheEndOfRound(int number) {
        if (!created) created = FromUnixMs(-Node()["t"].AsInteger());
        world.time.Skip(*created + registration + (number + 1) * round - world.time.clock.UtcNow() - 5s);
    }

    // From the bracket, into the player's own table of the round, and onto the seat that the server kept.
    void EnterAndSit(Player& player) {
        player.Tap(Card());
        player.Tap("TournamentView/next");
        player.WaitForScene("Game");
        player.WaitFor("PlayerTags");
        const TableState& state = StateOf(player);
        const Seat kept = SeatOf(state.room->reservations, player.Game().account.GetUserId());
        ASSERT_TRUE(kept.IsValid());
        player.Tap("PlayerTags/plr" + QString::number(player.Game().rooms.seats.FixTurn(kept)));
        ASSERT_TRUE(world.time.WaitUntil([&] { return player.Game().rooms.seats.GetRealIndex() == kept; }));
    }

    World world{Project::Dominoes};
    std::optional<Instant> created;
    const QString id = server::CreateTournament(world.backend.DataDir(), {.name = "Night Cup",
                                                                          .places = 8,
                                                                          .fee = fee,
                                                                          .minRank = 1,
                                                                          .coins = prize,
                                                                          .stars = 9,
                                                                          .registration = registration.count(),
                                                                          .round = round.count()});
    Player& ann = JoinOnline(world, {.handle = "Ann", .account = {{"coins", 500}, {"stars", 600}}});
    Player& bob =
        JoinOnline(world, {.handle = "Bob", .account = {{"coins", 20}, {"stars", 600}}, .prefs = {{"language", 1}}});
};

TEST_F(Tournaments, EightPlacesRunFromTheFeesToThePrizesAcrossARestartOfTheServer) {
    Player& cid = JoinOnline(world, {.handle = "Cid", .account = {{"coins", 500}, {"stars", 600}}});
    Player& dan = JoinOnline(world, {.handle = "Dan", .account = {{"coins", 500}, {"stars", 600}}});

    // Ann pays once, whatever she taps afterwards.
    OpenList(ann);
    EXPECT_TRUE(Reads(ann, Card(), "OPEN (0/8)"));
    EXPECT_TRUE(Reads(ann, Card() + "/rewards/coins", "1,500"));
    Register(ann);
    ann.WaitForText("Registered successfully!");
    ASSERT_TRUE(world.time.WaitUntil([&] { return Coins(ann) == 500 - fee; }));
    world.time.Wait(2);
    EXPECT_TRUE(Reads(ann, Card(), "Starts in"));
    ann.SavePicture("tournaments/list");
    ann.Tap(Card());
    ann.WaitForText("You're already registered for this tournament");
    EXPECT_FALSE(ann.Sees("Confirmation"));

    OpenList(bob);
    Register(bob);
    bob.WaitForText("ليس لديك عملات كافية");
    bob.SavePicture("tournaments/list-arabic");

    // Cid's place is held, but his fee cannot be written: he gives the place up again and keeps his coins.
    const QString cidId = cid.Game().account.GetUserId();
    world.backend.RefuseDocuments(
        [&](const QString& collection, const QString& user, const Value& before, const Value& after) {
            return collection == "Users" && user == cidId && after["coins"] != before["coins"];
        });
    {
        const ExpectedWarning refused("Storage failed");
        OpenList(cid);
        Register(cid);
        cid.WaitForText("Failed to complete operation");
        ASSERT_TRUE(world.time.WaitUntil([&] { return Node()["c"] == 2 && Node()["u"][cidId].IsNull(); }));
    }
    world.backend.RefuseDocuments({});
    world.time.Wait(2);
    EXPECT_TRUE(Reads(cid, Card(), "Register"));
    EXPECT_EQ(Coins(cid), 500);

    OpenList(dan);
    Register(dan);
    dan.WaitForText("Registered successfully!");
    world.time.Wait(2);
    EXPECT_TRUE(Reads(dan, Card(), "OPEN (2/8)"));

    SkipToTheEndOfRound(-1);
    // At the deadline the two are drawn to one table, and robots fill the rest.
    ASSERT_TRUE(world.time.WaitUntil([&] { return Reads(ann, Card(), "View"); }, 120));
    const Value first = Table(0, 0);
    ASSERT_TRUE(Seated(first, ann) && Seated(first, dan));
    EXPECT_EQ(Table(0, 1)["p"], Value(ValueList{"robot", "robot", "robot", "robot"}));
    EXPECT_EQ(Coins(ann), 500 - fee);

    // Nobody plays the robots' table: Bob watches it until its time is over.
    bob.WaitFor(Card());
    ASSERT_TRUE(world.time.WaitUntil([&] { return Reads(bob, Card(), "عرض"); }, 120));
    bob.Tap(Card());
    bob.WaitFor("TournamentView/round_1");
    EXPECT_FALSE(bob.Sees("TournamentView/next"));
    EXPECT_TRUE(Reads(bob, "TournamentView/time", " in:"));
    bob.SavePicture("tournaments/bracket-arabic");
    bob.Tap("TournamentView/round_0/table1/button");
    bob.WaitForScene("Game");

    // Ann and Dan sit down, which starts their match, and play it out. Nobody is invited to a tournament's table.
    EnterAndSit(ann);
    EnterAndSit(dan);
    for (Player* player : {&ann, &bob}) {
        EXPECT_TRUE(player->Sees("HUD/pause"));
        EXPECT_FALSE(player->Sees("HUD/share"));
    }
    // Bob came first to the robots' table, but he only watches it: its start is not his.
    EXPECT_TRUE(bob.Game().rooms.management.IsMaster());
    EXPECT_FALSE(bob.Sees("MULTI/start"));
    ann.SavePicture("tournaments/table");
    bob.SavePicture("tournaments/table-arabic");
    ASSERT_TRUE(world.time.WaitUntil([&] { return StateOf(ann).room->Running(); }));
    PlayToTheEnd(world, {&ann, &dan});
    ASSERT_TRUE(world.time.WaitUntil([&] { return !Table(0, 0)["r"].IsNull(); }));
    const bool annWon = Won(Table(0, 0), ann);
    Player& winner = annWon ? ann : dan;
    Player& loser = annWon ? dan : ann;
    for (Player* player : {&ann, &dan}) {
        player->Tap("End/quit");
        player->WaitForScene("MainMenu");
    }

    // The round's time runs out; the robots' table is decided by lot, and its room says so.
    SkipToTheEndOfRound(0);
    bob.WaitForText("انتهى الوقت المتاح");
    bob.SavePicture("tournaments/time-over-arabic");
    EXPECT_EQ(Table(0, 1)["s"], "0|0");

    // The bracket advances: the winning pair meets the robots' winners in the final.
    ASSERT_TRUE(Seated(Table(1, 0), winner));
    EXPECT_FALSE(Seated(Table(1, 0), loser));
    OpenList(winner);
    winner.Tap(Card());
    winner.WaitFor("TournamentView/next");
    EXPECT_TRUE(Reads(winner, "TournamentView/round_1", "Enter"));
    int crowns = 0;
    for (int seat = 0; seat < seatCount; ++seat)
        crowns += std::ssize(winner.FindAll("TournamentView/round_0/crown" + QString::number(seat)));
    EXPECT_EQ(crowns, 4);
    EXPECT_EQ(winner.Text("TournamentView/round_0").count("View Replay"), 2);
    winner.SavePicture("tournaments/final");
    const QString played = "TournamentView/round_0/table0/";
    winner.Tap(played + QString::number(SeatAt(Table(0, 0), loser).Index()) + "b");
    winner.WaitFor("PlayerProfile");
    EXPECT_TRUE(Reads(winner, "PlayerProfile/username", annWon ? "Dan" : "Ann"));
    winner.Tap("PlayerProfile/Back");
    winner.WaitFor("TournamentView/next");
    winner.Tap("TournamentView/round_0/table1/button");
    winner.WaitForText("Failed to fetch replay");
    OpenList(loser);
    loser.Tap(Card());
    loser.Tap("TournamentView/round_0/table0/button");
    loser.WaitFor("PlaybackControls");
    EXPECT_EQ(StateOf(loser).room->id, server::bracket::RoomId(id, 0, 0) + "1");
    // Its replay is shared like any other.
    EXPECT_TRUE(loser.Sees("HUD/share"));

    // The final is not played. Its time runs out while the server is down, and the server pays when it is back.
    const int winnerHad = Coins(winner);
    const int loserHad = Coins(loser);
    world.backend.Stop();
    SkipToTheEndOfRound(1);
    world.time.Wait(10);
    world.backend.Start();
    ASSERT_TRUE(world.time.WaitUntil([&] { return Node()["e"] == true; }, 120));
    // The seed has the players' pair win the lot, so that a player rather than a robot is paid.
    ASSERT_TRUE(Won(Table(1, 0), winner));
    ASSERT_TRUE(world.time.WaitUntil([&] { return Coins(winner) == winnerHad + prize; }));

    // Once: another restart pays nobody again.
    world.backend.Stop();
    world.time.Wait(5);
    world.backend.Start();
    world.time.Wait(10);
    EXPECT_EQ(Coins(winner), winnerHad + prize);
    EXPECT_EQ(Coins(loser), loserHad);
    EXPECT_EQ(Coins(cid), 500);
    // The bracket that the winner came back to from a profile has followed the server all along.
    EXPECT_TRUE(world.time.WaitUntil([&] { return Reads(winner, "TournamentView/round_1", "View Replay"); }));
    EXPECT_FALSE(winner.Sees("TournamentView/next"));
    winner.Tap("TournamentView/Back");
    ASSERT_TRUE(world.time.WaitUntil([&] { return Reads(winner, Card(), "ENDED"); }));
}

TEST_F(Tournaments, ThePlayerBelowTheRankIsTurnedAwayByTheServerAndPaysNothing) {
    Player& eve = JoinOnline(world, {.handle = "Eve", .account = {{"coins", 500}, {"stars", 100}}});
    OpenList(eve);
    EXPECT_TRUE(eve.Sees(Card() + "/rank"));
    Register(eve);
    eve.WaitForText("Failed to complete secure register");
    world.time.Wait(2);
    EXPECT_EQ(eve.Game().account.myAccount()->coins, 500);
    EXPECT_TRUE(Reads(eve, Card(), "OPEN (0/8)"));
}

TEST_F(Tournaments, BeforeRegistrationOpensAndOnceItHasClosedACardOnlyTellsWhen) {
    // Without a network the list cannot be asked for, and says so.
    ann.device.SetReachable(false);
    ann.Tap("Main/Online");
    ann.Tap("Online/Tournaments");
    ann.WaitForText("Could not load this");
    ann.device.SetReachable(true);
    ann.Tap("Tournaments/Back");
    ann.Tap("Online/Back");

    const QString dawn = server::CreateTournament(world.backend.DataDir(),
                                                  {.name = "Dawn Cup", .places = 4, .coins = 10, .opensIn = 10});
    const QString early = "Tournaments/tournaments/" + dawn;
    OpenList(ann);
    ann.WaitFor(early);
    EXPECT_TRUE(Reads(ann, early, "NEW"));
    EXPECT_TRUE(Reads(ann, early, "Opens in\n"));
    ann.Tap(early);
    ann.WaitForText("Tournament isn't open yet");
    EXPECT_FALSE(ann.Sees("Confirmation"));

    // A machine whose clock runs ahead sees the night's registration over before the server does.
    Player& fay = JoinOnline(world, {.handle = "Fay", .account = {{"coins", 500}}, .clockSkew = registration + 1min});
    OpenList(fay);
    EXPECT_TRUE(Reads(fay, Card(), "FULL"));
    EXPECT_TRUE(Reads(fay, Card(), "Starts in\nMoments"));
    fay.Tap(Card());
    fay.WaitForText("Tournament will start soon");
    EXPECT_FALSE(fay.Sees("Confirmation"));
}

TEST_F(Tournaments, ALongBracketNamesItsRoundsFromTheFinalBackAndSetsEachTableBesideTheTwoThatFeedIt) {
    const QString cup = server::CreateTournament(world.backend.DataDir(),
                                                 {.name = "Grand Cup", .places = 32, .registration = 1, .round = 5});
    const QString card = "Tournaments/tournaments/" + cup;
    OpenList(ann);
    ann.WaitFor(card);
    ann.Tap(card);
    ann.Tap("Confirmation/yes");
    ann.WaitForText("Registered successfully!");
    world.time.Skip(1min);
    ASSERT_TRUE(world.time.WaitUntil([&] { return Reads(ann, card, "Round: 1/4"); }, 120));
    // The bracket is fed by the list's listener, which opening it leaves alone, network or not.
    ann.device.SetReachable(false);
    ann.Tap(card);
    ann.WaitFor("TournamentView/round_3");
    EXPECT_FALSE(ann.Text().contains("internet"));
    ann.device.SetReachable(true);
    ann.SavePicture("tournaments/long-bracket");

    const QVariantList rounds = ann.Game()
                                    .scenes.Active<MenuController>()
                                    ->tournaments.property("bracket")
                                    .value<QObject*>()
                                    ->property("rounds")
                                    .toList();
    ASSERT_EQ(rounds.size(), 4);
    const std::array<QString, 4> titles{"ROUND 1", "QUARTER-\nFINALS", "SEMI-\nFINALS", "FINALS"};
    const std::array<int, 4> spacings{20, 330, 950, 2190};
    for (int round = 0; round < 4; ++round) {
        const auto shown = rounds[round].value<BracketRound>();
        EXPECT_EQ(shown.title.english, titles[round]);
        EXPECT_EQ(shown.spacing, spacings[round]);
        EXPECT_EQ(shown.tables.size(), 8 >> round);
    }
    for (int round = 0; round < 4; ++round) {
        const QString joins = "TournamentView/bracket_" + QString::number(round) + "/connector";
        EXPECT_EQ(ann.FindAll(joins).size(), round < 3 ? 4u >> round : 0u) << round;
    }
    EXPECT_TRUE(Reads(ann, "TournamentView/round_0", "Watch LIVE"));
    EXPECT_TRUE(Reads(ann, "TournamentView/round_1", "-"));

    // The countdown moves on with the list's rhythm, every 60 steps, in its own words.
    EXPECT_TRUE(world.time.WaitUntil([&] { return Reads(ann, "TournamentView/time", "Next round in:\n4m"); }, 1.3));
    ann.Tap("TournamentView/round_1/table0/button");
    world.time.Wait(1);
    EXPECT_FALSE(ann.Sees("BLOCKER"));

    // When the first round's time is up its tables are decided, and the open bracket shows it.
    world.time.Skip(5min);
    EXPECT_TRUE(world.time.WaitUntil([&] { return Reads(ann, "TournamentView/round_0", "View Replay"); }, 120));
}

}  // namespace
}  // namespace tavlo
