/*
 * Checks who stands where on the leaderboards and how a player finds their own row. Accounts are
 * prepared with known counts, or a real match is played, before the boards are opened, so the
 * expected places and numbers can be worked out from the setup. The board that opens first ranks
 * by stars, and tabs 1 to 3 by achievements, the week's feat and the week's wins. Rows are
 * addressed by user id, and tapping the own row asks the list to scroll to it.
 */
#include <QSignalSpy>
#include <QTemporaryDir>

#include "core/calendar.h"
#include "journeys/replays/replay_steps.h"
#include "platform/base/clock.h"
#include "screens/menu/menu_controller.h"

namespace tavlo {
namespace {

LeaderboardPage& BoardOf(Player& player) { return player.Game().scenes.Active<MenuController>()->leaderboard; }

TEST_F(Replays, AfterARestartTheWinnerLeadsTheStarsAndTheWeeksWins) {
    // The world's own clock, so that the week written into Cy's account is the one the game is in.
    const Instant now = world.time.clock.UtcNow();
    const QString week = WeekKey(now);
    Player& cy = world.Join({.handle = "Cy",
                             .account = {{"achievements", ValueList{"acvtableBG", "acvthemeBG", "acvbuyall"}},
                                         {WeeklyMap("saimahs", ToDateTime(now).date().year()), ValueMap{{week, 4}}}},
                             .prefs = {{"language", 1}}});
    PlayMatch();
    // Either side can win, so the winner is told by the stars on the account, and the rest of the
    // test follows that player.
    Player& winner = ann.Game().account.myAccount()->stars > bob.Game().account.myAccount()->stars ? ann : bob;
    winner.Tap("End/quit");
    winner.WaitForScene("MainMenu");
    world.time.Wait(10);
    winner.Restart();
    cy.Restart();
    winner.WaitForScene("MainMenu");
    cy.WaitForScene("MainMenu");

    winner.Tap("Main/Leaderboard");
    const QString myRow = "Leaderboard/leaders/" + winner.Game().account.GetUserId();
    winner.WaitFor(myRow);
    EXPECT_TRUE(winner.Sees(myRow + "/medal"));
    EXPECT_TRUE(winner.Sees("Leaderboard/me/crown"));
    winner.SavePicture("replays/leaderboard");
    winner.Tap("Leaderboard/tabs/3");
    winner.WaitFor(myRow);
    EXPECT_EQ(winner.Text(myRow + "/stars"), "1");
    // Must listen before the tap. The signal carries the index of the row to show, which is 0 for
    // the leader.
    QSignalSpy scrolled(&BoardOf(winner), &LeaderboardPage::scrollWanted);
    winner.Tap("Leaderboard/me");
    ASSERT_EQ(scrolled.size(), 1);
    EXPECT_EQ(scrolled.front().front().toInt(), 0);

    cy.Tap("Main/Leaderboard");
    const QString cyRow = "Leaderboard/leaders/" + cy.Game().account.GetUserId();
    cy.Tap("Leaderboard/tabs/1");
    cy.WaitFor(cyRow);
    // The three achievements given to Cy, and on the next tab the 4 saimahs under this week's key.
    EXPECT_EQ(cy.Text(cyRow + "/stars"), "3");
    cy.Tap("Leaderboard/tabs/2");
    cy.WaitFor(cyRow);
    EXPECT_EQ(cy.Text(cyRow + "/stars"), "4");
    cy.SavePicture("replays/leaderboard-arabic");
}

// Dee is 26th on the stars board, well below the bottom of the list, until she taps her own row.
TEST(Leaderboard, TheOwnRowBringsAPlayerFarDownTheBoardIntoView) {
    World world{Project::Hearts};
    // A QTemporaryDir deletes its folder when it goes, so all of them are held until the test
    // ends.
    std::vector<std::unique_ptr<QTemporaryDir>> rivals;
    for (int rival = 0; rival < 25; ++rival) {
        rivals.push_back(std::make_unique<QTemporaryDir>());
        // Stars run from 5000 to 5024, all above Dee's 100: Rival24 leads, and Dee comes after 25
        // others at place 26.
        world.backend.PrepareProfile(rivals.back()->path(), QString("Rival%1").arg(rival), {{"stars", 5000 + rival}});
    }
    Player& dee = world.Join({.handle = "Dee", .account = {{"stars", 100}}});
    dee.Tap("Main/Leaderboard");
    const QString row = "Leaderboard/leaders/" + dee.Game().account.GetUserId();
    // Waits for the leader's name, so that the own row is out of reach because the list is long
    // and not because it is still empty.
    dee.WaitForText("Rival24");
    EXPECT_EQ(dee.Text("Leaderboard/me/place"), "26");
    EXPECT_FALSE(dee.CanTap(row));

    dee.Tap("Leaderboard/me");
    world.time.Wait(0.6);
    EXPECT_TRUE(dee.CanTap(row));
    EXPECT_TRUE(Reads(dee, row, "Dee"));
    dee.SavePicture("replays/leaderboard-scrolled");
}

// Hearts names its feat one way on the own profile, another player's card and the week's board, in both languages.
TEST(Leaderboard, HeartsCallsItsFeatByTheProfilesWordEverywhere) {
    World world{Project::Hearts};
    const Instant now = world.time.clock.UtcNow();
    const ValueMap feats{{"saimahs", 7},
                         {WeeklyMap("saimahs", ToDateTime(now).date().year()), ValueMap{{WeekKey(now), 2}}}};
    QTemporaryDir rival;
    world.backend.PrepareProfile(rival.path(), "Rival", feats);
    Player& ann = world.Join({.handle = "Ann", .account = feats});
    Player& salma = world.Join({.handle = "سلمى", .account = feats, .prefs = {{"language", 1}}});

    // Starts from the main menu and ends on Rival's card, so it runs once for each player.
    const auto expectTheWord = [&](Player& player, const QString& word, const QString& picture) {
        player.Tap("Main/profile");
        player.WaitFor("MyProfile/seek");
        EXPECT_TRUE(Reads(player, "MyProfile/seek", word)) << player.Text("MyProfile/seek").toStdString();
        player.Back();

        player.Tap("Main/Leaderboard");
        player.Tap("Leaderboard/tabs/2");
        player.WaitForText("Rival");
        EXPECT_TRUE(Reads(player, "Leaderboard/tabs/2", word)) << player.Text("Leaderboard/tabs/2").toStdString();
        player.SavePicture("replays/hearts-feat-board" + picture);
        const auto& board = player.Game().users.leaderboards.Of(Leaderboards::Board::WeeklyFeat);
        // Rows are addressed by id, and the test knows Rival only by name, so the id is looked up
        // in the loaded board.
        const auto rivalRow =
            std::ranges::find(board, QString("Rival"), [](const UserPtr& user) { return user->handle; });
        ASSERT_NE(rivalRow, board.end());
        player.Tap("Leaderboard/leaders/" + (*rivalRow)->id);
        player.WaitFor("PlayerProfile/seek");
        EXPECT_TRUE(Reads(player, "PlayerProfile/username", "Rival"));
        EXPECT_TRUE(Reads(player, "PlayerProfile/seek", word)) << player.Text("PlayerProfile/seek").toStdString();
        // The total of 7, where the board ranks by the week's 2.
        EXPECT_TRUE(Reads(player, "PlayerProfile/seek", "7"));
        player.SavePicture("replays/hearts-feat-card" + picture);
    };
    expectTheWord(ann, "Heartless", "");
    expectTheWord(salma, "تهديف", "-arabic");
}

}  // namespace
}  // namespace tavlo
