#include "journeys/table_screen/screen_steps.h"
#include "server/operator.h"

namespace tavlo {
namespace {

// Ann hosts a table for two with a robot across; Bob and سلمى come to watch.
class SeatsJourney : public testing::Test {
protected:
    void SetUp() override {
        ann.prefs.SetInt("playerCount", 0);
        ann.prefs.SetInt("auto_start", 0);
        ann.Game().rooms.joiner.CreateRoom(false, PerSeat<QString>{{ann.Game().account.GetUserId(), "", "robot", ""}},
                                           {});
        ann.WaitForScene("Game");
        for (Player* player : {&bob, &salma}) {
            player->Game().rooms.joiner.JoinRoom(StateOf(ann).room->id, Seat::None(), StateOf(ann).room);
            player->WaitForScene("Game");
        }
        world.time.Wait(1);
    }
    const UserPtr& Across() { return StateOf(ann).room->seats[Seat(2)]; }

    // Who watches has a place of its own beside the HUD, clear of the top tag's buttons, at every shape of window.
    static void ExpectWatchersInTheClear(Player& player, const QString& picture) {
        for (const QSize size : {QSize(1024, 768), QSize(1680, 720), TestWindow::defaultSize}) {
            player.Resize(size);
            player.SavePicture(QString("online/%1-%2").arg(picture).arg(size.width()));
            const Node watchers = player.Find("MULTI/spectators");
            ASSERT_TRUE(watchers);
            for (const char* other : {"HUD/pause", "HUD/scores", "HUD/refresh", "HUD/share", "PlayerTags/plr2",
                                      "PlayerTags/plr2/drop", "PlayerTags/plr2/remove", "PlayerTags/plr2/spectate"})
                EXPECT_FALSE(IsOverlapping(watchers, player.Find(other))) << other << " at " << size.width();
        }
    }

    World world{Project::Dominoes};
    Player& ann = JoinOnline(world, {.handle = "Ann"});
    Player& bob = JoinOnline(world, {.handle = "Bob"});
    Player& salma = JoinOnline(world, {.handle = "سلمى", .prefs = {{"language", 1}}});
};

TEST_F(SeatsJourney, TheHostFreesARobotsSeatAWatcherTakesItAndStandsUpAgain) {
    EXPECT_FALSE(bob.Sees("PlayerTags/plr2/remove"));
    ann.Tap("PlayerTags/plr2/remove");
    ASSERT_TRUE(world.time.WaitUntil([&] { return !Across(); }));

    // Who watches is listed, and the list opens their cards.
    ann.Tap("MULTI/spectators");
    ann.WaitFor("Spectators/" + bob.Game().account.GetUserId());
    ann.SavePicture("online/spectators");
    ann.Tap("Spectators/" + salma.Game().account.GetUserId());
    ann.WaitFor("PlayerProfile");
    EXPECT_TRUE(Reads(ann, "PlayerProfile/username", "سلمى"));
    ann.Tap("PlayerProfile/Back");
    ann.Tap("Spectators/Back");

    bob.Tap("PlayerTags/plr2");
    ASSERT_TRUE(world.time.WaitUntil([&] { return Across() && Across()->handle == "Bob"; }));
    EXPECT_TRUE(Reads(bob, "PlayerTags/plr0", "Bob"));
    EXPECT_EQ(ann.Text("MULTI/spectators/text"), "1");

    // Seated, Bob opens Ann's card instead of sitting there, and reports her: in words, or not at all.
    bob.Tap("PlayerTags/plr2");
    bob.WaitFor("PlayerProfile");
    EXPECT_TRUE(Reads(bob, "PlayerProfile/username", "Ann"));
    bob.Tap("PlayerProfile/report");
    bob.Tap("Report/submit");
    bob.WaitForText("Please provide details");
    bob.Type("Report/details", "Rude in chat");
    bob.SavePicture("online/report");
    bob.Tap("Report/submit");
    bob.WaitForText("Report submitted successfully");
    bob.WaitFor("PlayerProfile");
    EXPECT_FALSE(bob.Sees("PlayerProfile/report"));
    bob.Tap("PlayerProfile/Back");

    bob.Tap("PlayerTags/unsit");
    bob.Tap("Confirmation/yes");
    ASSERT_TRUE(world.time.WaitUntil([&] { return !Across(); }));
}

// The seat of one who has left while the match runs keeps his id, and the room shows it as empty; the host frees it,
// and a watcher sits down in it and plays on.
TEST_F(SeatsJourney, TheHostFreesTheSeatOfOneWhoLeftDuringTheMatchAndAWatcherTakesIt) {
    ann.Tap("PlayerTags/plr2/remove");
    ASSERT_TRUE(world.time.WaitUntil([&] { return !Across(); }));
    bob.Tap("PlayerTags/plr2");
    // The last seat filled starts the match at a table open to all.
    ASSERT_TRUE(world.time.WaitUntil([&] { return StateOf(salma).room->Running(); }));
    EXPECT_FALSE(ann.Sees("PlayerTags/plr2/remove"));

    bob.Game().rooms.joiner.LeaveRoom();
    ASSERT_TRUE(world.time.WaitUntil([&] { return !StateOf(ann).room->FindUser(bob.Game().account.GetUserId()); }));
    EXPECT_EQ(SeatValue(StateOf(ann).room->dict, Seat(2)), bob.Game().account.GetUserId());
    ann.WaitFor("PlayerTags/plr2/remove");
    world.time.Wait(10);
    ann.SavePicture("online/leaver-removable");
    ann.Tap("PlayerTags/plr2/remove");
    ASSERT_TRUE(world.time.WaitUntil([&] { return SeatValue(StateOf(salma).room->dict, Seat(2)).isEmpty(); }));
    salma.Tap("PlayerTags/plr2");
    ASSERT_TRUE(world.time.WaitUntil([&] { return salma.Game().rooms.seats.GetRealIndex() == Seat(2); }));
    EXPECT_TRUE(StateOf(ann).room->Running());
    EXPECT_FALSE(ann.Sees("PlayerTags/plr2/remove"));
}

TEST_F(SeatsJourney, AWatcherWhoFollowsASeatMayNotSitUntilTheyStop) {
    ann.Tap("MULTI/start");
    ASSERT_TRUE(world.time.WaitUntil([&] { return StateOf(salma).room->Running(); }));
    salma.Tap("PlayerTags/plr0/spectate");
    salma.Tap("Confirmation/yes");
    ASSERT_TRUE(world.time.WaitUntil([&] { return StateOf(salma).perspective == Seat(0); }));
    EXPECT_TRUE(StateOf(salma).commDisabled);
    salma.SavePicture("online/following-arabic");

    // Standing, the host may both free the robot's seat and follow it.
    ann.Tap("PlayerTags/unsit");
    ann.Tap("Confirmation/yes");
    ASSERT_TRUE(world.time.WaitUntil([&] { return !ann.Game().rooms.seats.GetRealIndex().IsValid(); }));
    ann.WaitFor("PlayerTags/plr2/spectate");
    EXPECT_TRUE(ann.Sees("PlayerTags/plr2/remove"));
    ExpectWatchersInTheClear(ann, "watchers");
    ExpectWatchersInTheClear(salma, "watchers-arabic");
    ann.Tap("PlayerTags/plr0");
    ASSERT_TRUE(world.time.WaitUntil([&] { return ann.Game().rooms.seats.GetRealIndex() == Seat(0); }));

    ann.Tap("PlayerTags/plr2/remove");
    ASSERT_TRUE(world.time.WaitUntil([&] { return !Across(); }));
    salma.Tap("PlayerTags/plr2");
    salma.WaitForText("اوقف المشاهدة لتتمكن من الجلوس");
    salma.Tap("PlayerTags/unspectate");
    salma.WaitForText("سيسمح لك بالجلوس و التواصل في الشوتة القادمة");
    EXPECT_FALSE(Across());
    EXPECT_FALSE(StateOf(salma).perspective.IsValid());
}

TEST(SeatMenuJourney, AnAdministratorPutsAWatcherOrARobotOnAnEmptySeat) {
    World world{Project::Dominoes};
    Player& ann = JoinOnline(world, {.handle = "Ann"});
    Player& bob = JoinOnline(world, {.handle = "Bob"});
    server::MakeAdministrator(world.backend.DataDir(), ann.Game().account.GetUserId());
    ASSERT_TRUE(world.time.WaitUntil([&] { return ann.Game().account.myAccount()->admin; }));
    ann.prefs.SetInt("playerCount", 2);
    ann.prefs.SetInt("auto_start", 0);
    ann.Game().rooms.joiner.CreateRoom(false, {}, {});
    ann.WaitForScene("Game");
    bob.Game().rooms.joiner.JoinRoom(StateOf(ann).room->id, Seat::None(), StateOf(ann).room);
    bob.WaitForScene("Game");
    world.time.Wait(1);
    EXPECT_FALSE(bob.Sees("PlayerTags/plr1/drop"));

    // A tap beside the menu closes it.
    ann.Tap("PlayerTags/plr1/drop");
    ann.Tap("Blocker");
    EXPECT_FALSE(ann.Sees("sugg"));
    ann.Tap("PlayerTags/plr1/drop");
    EXPECT_FALSE(ann.Sees("sugg/me"));
    ann.SavePicture("online/seat-menu");
    ann.Tap("sugg/" + bob.Game().account.GetUserId());
    ASSERT_TRUE(world.time.WaitUntil([&] { return StateOf(ann).room->seats[Seat(1)] != nullptr; }));
    EXPECT_EQ(StateOf(ann).room->seats[Seat(1)]->handle, "Bob");

    ann.Tap("PlayerTags/plr2/drop");
    ann.Tap("sugg/robot");
    ASSERT_TRUE(world.time.WaitUntil([&] { return StateOf(ann).room->seats[Seat(2)] != nullptr; }));
    EXPECT_TRUE(StateOf(ann).room->seats[Seat(2)]->isRobot);
}

}  // namespace
}  // namespace tavlo
