/*
 * Plays blocks, bans, reports and notices through the windows of Ann, Bob and Cy, and checks most
 * outcomes in the client of the player concerned. The moderation tests share a fixture in which
 * Ann is an administrator; the notices need only the plain friends fixture, and the last test
 * calls the point calculation directly. The clients reach each other through one back end in
 * virtual time, so a change made in one window is waited for before another window is checked.
 */
#include "journeys/friends/friends_journey.h"
#include "screens/menu/moderation/point_change.h"
#include "server/operator.h"

namespace tavlo {
namespace {

using testing::ElementsAre;

class ModerationJourney : public FriendsJourney {
protected:
    // Cy's member initialiser runs before this body, so Cy has joined by the time Ann is promoted.
    // The wait lasts until Ann's own client knows of her new role.
    ModerationJourney() {
        server::MakeAdministrator(world.backend.DataDir(), Id(ann));
        Await([&] { return ann.Game().account.myAccount()->admin; });
    }

    Player& cy = Join({.handle = "Cy"});
};

TEST_F(ModerationJourney, ABlockedPlayerCannotAskUntilTheBlockIsLifted) {
    OpenCard(bob, cy, "cy");
    bob.Tap("PlayerProfile/block");
    bob.Tap("Confirmation/yes");
    bob.WaitForText("تم حظر اللاعب بنجاح");
    OpenCard(cy, bob, "bob");
    cy.Tap("PlayerProfile/add");
    // The request gets time to arrive, as an immediate check would find the list empty even if it
    // were on its way.
    world.time.Wait(popupSeconds);
    EXPECT_TRUE(bob.Game().account.myAccount()->friendRequests.empty());

    bob.Back();
    bob.Tap("Friends/blocked");
    bob.SavePicture("friends/blocked-ar");
    // The button that set the block now lifts it, and asks for confirmation again.
    for (const QString& path : QStringList{"Blocked/" + Id(cy), "PlayerProfile/block", "Confirmation/yes"})
        bob.Tap(path);
    bob.Back();
    bob.WaitFor("Blocked/empty");
}

// A ban of no weeks ends at once and a negative one has ended already; both are written, as a longer one is.
TEST_F(ModerationJourney, ABanTakesAWholeNumberOfWeeksAndCanBeLifted) {
    OpenCard(ann, cy, "cy");
    ann.Tap("PlayerProfile/block");
    // The panel stays open on each of these. The last two are whole numbers, so a count is refused
    // for its size as well as for its form.
    for (const char* weeks : {"two", "1.5", "", "999999", "-999999"}) {
        ann.Type("Ban/weeks", weeks);
        ann.Tap("Ban/confirm");
        EXPECT_TRUE(ann.Find("Ban").Shown()) << weeks;
    }
    ann.SavePicture("friends/ban");
    // Each expected end is counted from this one reading: "-1 " gives seven days before it, " +2 "
    // fourteen days after. The spaces and the plus sign are accepted.
    const Instant now = ann.Game().rooms.time.GetServerTime();
    const std::pair<const char*, std::chrono::days> bans[] = {
        {" 0", std::chrono::days(0)}, {"-1 ", std::chrono::days(-7)}, {" +2 ", std::chrono::days(14)}};
    for (const auto& [weeks, length] : bans) {
        // The first ban goes into the panel that the refused entries left open. For the later ones
        // the card is opened afresh, and its button has to read "Ban" again, as the bans before
        // them are already over.
        if (!ann.Sees("Ban/weeks")) {
            ann.Back();
            ann.Tap("players/" + Id(cy));
            AwaitText(ann, "PlayerProfile/block", "Ban");
            ann.Tap("PlayerProfile/block");
        }
        ann.Type("Ban/weeks", weeks);
        ann.Tap("Ban/confirm");
        ann.WaitForText("Account banned successfully");
        EXPECT_FALSE(ann.Sees("PlayerProfile/block"));
        EXPECT_TRUE(world.time.WaitUntil([&] { return cy.Game().account.myAccount()->bannedUntil == now + length; }))
            << weeks;
        // Only the fourteen days leave Cy banned; an end at or before the present does not.
        EXPECT_EQ(cy.Game().account.banned(), length > std::chrono::days(0)) << weeks;
        world.time.Wait(popupSeconds);
    }
    cy.Tap("Main/Online");
    cy.WaitForText("Account banned");

    ann.Back();
    ann.Tap("players/" + Id(cy));
    // Two weeks are still running, so the same button now offers to lift the ban.
    AwaitText(ann, "PlayerProfile/block", "Unban");
    ann.Tap("PlayerProfile/block");
    ann.Tap("Confirmation/yes");
    ann.WaitForText("Account unbanned successfully");
    EXPECT_EQ(Menu(ann).shell.navigation.TopPanel(), "Friends");
    cy.Tap("Main/Online");
    cy.WaitFor("Online/Single");
}

TEST_F(ModerationJourney, ABanThatTheServerRefusesIsReportedAsSuch) {
    // Cy is no administrator, so the ban panel is opened through its handler instead of the card's
    // button.
    Menu(cy).playerProfile.handlers.onSubmitBan(*bob.Game().account.myAccount());
    cy.Type("Ban/weeks", "1");
    cy.Tap("Ban/confirm");
    cy.WaitForText("You don't have sufficient privileges");
    EXPECT_FALSE(bob.Game().account.banned());
}

TEST_F(ModerationJourney, AnAdministratorListsPlayersAndReadsTheirReports) {
    SocialOf(bob).moderation.SubmitReport(Id(cy), "Cheating", "He saw my <b>cards</b>");
    Menu(ann).admin.Open(bob.Game().account.myAccount());
    // The panel was opened on Bob, which makes him the selected user, and that one cannot be
    // removed.
    ann.Tap("Users List/remove");
    ann.WaitForText("Can't remove selected user");

    ann.Tap("Add User btn");
    ann.Tap("Add List");
    ann.WaitForText("Please Select Player first");
    // Bob is on the list already and Ann is the one who searches, so the search leaves both out.
    for (const char* excluded : {"bob", "ann"}) {
        ann.Type("Search Input", excluded);
        ann.Tap("Search btn");
        AwaitText(ann, "results/empty", "No player was found");
    }
    ann.Type("Search Input", "c");
    ann.Tap("Search btn");
    ann.Tap("results/add");
    ann.SavePicture("friends/admin-search");
    ann.Tap("Add List");
    ann.Tap("Users List/" + Id(cy));
    ann.SavePicture("friends/admin");
    EXPECT_THAT(Order(ann, "Users List/username"), ElementsAre("Bob", "Cy"));
    // Cy was selected just before, so clearing drops Bob and keeps Cy.
    ann.Tap("clear List btn");
    EXPECT_THAT(Order(ann, "Users List/username"), ElementsAre("Cy"));

    ann.Tap("AdminControls/profile");
    ann.Tap("Target Profile/tabs/1");
    AwaitText(ann, "Reports List/reporter", "-Bob");
    // The text is read without markup, so the tags survive only if the label shows the comment as
    // plain text.
    EXPECT_EQ(ann.Text("Reports List/comment"), "He saw my <b>cards</b>");
    EXPECT_TRUE(ann.Text("Reports List/Time").contains(QString::number(UtcDate(world.time.clock.UtcNow()).year())));
    EXPECT_TRUE(ann.Text("community file").contains("Reports: 1"));
    EXPECT_FALSE(ann.Sees("Ban file"));
    ann.SavePicture("friends/admin-file");

    // The ban is written to a copy that goes into Ann's cache alone; Cy's account on the server
    // stays as it was. Selecting Cy again brings the copy onto the page.
    User banned = *cy.Game().account.myAccount();
    banned.bannedUntil = world.time.clock.UtcNow() + std::chrono::days(7);
    ann.Game().users.cache.SetCachedUser(banned.id, std::make_shared<const User>(banned));
    Menu(ann).admin.Select(banned.id);
    ann.prefs.SetInt("language", 1);
    ann.SavePicture("friends/admin-file-ar");
    EXPECT_TRUE(ann.Sees("Ban file") && ann.Sees("Target Profile/Banned"));
}

TEST_F(FriendsJourney, NoticesAreClearedOneByOneOrAllAtOnce) {
    int cleared = 0;
    const auto show = [&](const QStringList& notices) {
        Menu(ann).notices.showNotifications(notices, [&] { ++cleared; });
        Menu(ann).shell.navigation.NavigateTo("advertisement panel");
    };
    show({"Welcome back", "The tournament starts at nine"});
    ann.SavePicture("friends/notices");
    ann.Tap("advertisement panel/Back");
    // Back reports the two notices with a single call. The button on a card reports each by
    // itself, so the second round adds two and the count ends at three.
    EXPECT_EQ(cleared, 1);

    show({"One", "Two"});
    ann.Tap("cards/btn");
    EXPECT_EQ(ann.Text("cards/Subject"), "Two");
    ann.Tap("cards/btn");
    EXPECT_EQ(cleared, 3);
    EXPECT_EQ(Menu(ann).shell.navigation.TopPanel(), "Main");
}

TEST(PointChangeTest, OnlyStarsThatCrossARankAnnounceIt) {
    // Taking 200 from 600 leaves 400, which lies in another rank, while adding 200 stays within
    // the same one. Add and subtract write a difference, whereas set writes the value itself.
    const PointChange lost = CalculatePointsResult(600, 200, PointOperation::Subtract, true);
    EXPECT_EQ(lost.result, 400);
    EXPECT_EQ(lost.toWrite, Value::Increment(-200));
    EXPECT_EQ(lost.nextRank, "D");
    EXPECT_FALSE(CalculatePointsResult(600, 200, PointOperation::Add, true).nextRank);

    const PointChange coins = CalculatePointsResult(600, 5, PointOperation::Set, false);
    EXPECT_EQ(coins.toWrite, Value(5));
    EXPECT_FALSE(coins.nextRank);
}

}  // namespace
}  // namespace tavlo
