#include "journeys/table_screen/screen_steps.h"
#include "server/operator.h"
#include "server/tournaments/plan.h"

namespace tavlo {
namespace {

using namespace std::chrono_literals;

class Tournaments : public testing::Test {
protected:
    void OpenList(Player& player) {
        player.Tap("Main/Online");
        player.Tap("Online/Tournaments");
        player.WaitFor(Card());
    }
    QString Card() const { return "Tournaments/tournaments/" + id; }

    World world{Project::Dominoes};
    const QString id = server::CreateTournament(
        world.backend.DataDir(),
        {.name = "Night Cup", .places = 8, .fee = 50, .coins = 1500, .stars = 9, .registration = 1, .round = 4});
    Player& ann = JoinOnline(world, {.handle = "Ann", .account = {{"coins", 500}}});
    Player& bob = JoinOnline(world, {.handle = "Bob", .account = {{"coins", 20}}, .prefs = {{"language", 1}}});
};

TEST_F(Tournaments, APlayerPaysOnceEntersAndFindsTheirTableInTheBracket) {
    OpenList(ann);
    EXPECT_TRUE(Reads(ann, Card(), "OPEN (0/8)"));
    EXPECT_TRUE(Reads(ann, Card() + "/rewards/coins", "1,500"));
    ann.Tap(Card());
    ann.Tap("Confirmation/yes");
    ann.WaitForText("Registered successfully!");
    ASSERT_TRUE(world.time.WaitUntil([&] { return ann.Game().account.myAccount()->coins == 450; }));
    ann.WaitFor(Card() + "/button");
    world.time.Wait(2);
    EXPECT_TRUE(Reads(ann, Card(), "Starts in"));
    ann.SavePicture("replays/tournaments");
    ann.Tap(Card());
    ann.WaitForText("You're already registered for this tournament");

    OpenList(bob);
    bob.Tap(Card());
    bob.Tap("Confirmation/yes");
    bob.WaitForText("ليس لديك عملات كافية");
    bob.SavePicture("replays/tournaments-arabic");

    world.time.Skip(1min);
    ASSERT_TRUE(world.time.WaitUntil([&] { return Reads(ann, Card(), "View"); }, 120));
    ann.Tap(Card());
    ann.WaitFor("TournamentView/next");
    EXPECT_TRUE(Reads(ann, "TournamentView/round_0", "Enter"));
    EXPECT_TRUE(Reads(ann, "TournamentView/round_0", "Watch LIVE"));
    EXPECT_TRUE(Reads(ann, "TournamentView/round_1", "FINALS"));
    ann.SavePicture("replays/bracket");
    EXPECT_EQ(ann.Game().account.myAccount()->coins, 450);

    bob.WaitFor(Card());
    ASSERT_TRUE(world.time.WaitUntil([&] { return Reads(bob, Card(), "عرض"); }, 120));
    bob.Tap(Card());
    bob.WaitFor("TournamentView/round_1");
    EXPECT_FALSE(bob.Sees("TournamentView/next"));
    bob.SavePicture("replays/bracket-arabic");

    ann.Tap("TournamentView/next");
    ann.WaitForScene("Game");
    EXPECT_EQ(StateOf(ann).room->tournamentId, id);
}

}  // namespace
}  // namespace tavlo
