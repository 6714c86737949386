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

// Two watchers tap the same free seat at once: one sits, and the server's refusal tells the other why nothing happened.
TEST_F(SeatsJourney, OfTwoWhoTakeOneSeatAtOnceTheOtherIsToldHeCannotSitThere) {
    ann.Tap("PlayerTags/plr2/remove");
    ASSERT_TRUE(world.time.WaitUntil([&] { return !Across() && !StateOf(bob).room->Holder(Seat(2)); }));
    ASSERT_TRUE(world.time.WaitUntil([&] { return !StateOf(salma).room->Holder(Seat(2)); }));
    // سلمى's link is slow: she still sees the seat free when Bob has it.
    salma.link->SetDelay(Seconds(1));
    bob.Tap("PlayerTags/plr2");
    salma.Tap("PlayerTags/plr2");
    ASSERT_TRUE(world.time.WaitUntil([&] { return Across() && Across()->handle == "Bob"; }));
    salma.WaitForText("لا يمكنك الجلوس في هذا المقعد");
    salma.SavePicture("online/seat-refused-arabic");
    salma.link->SetDelay(Duration::zero());
    ASSERT_TRUE(world.time.WaitUntil([&] { return Reads(salma, "PlayerTags/plr2/username", "Bob"); }));
    EXPECT_FALSE(salma.Game().rooms.seats.GetRealIndex().IsValid());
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

// Carl sits across from Ann at a running table for two and goes; Bob and سلمى watch.
TEST(LeaversSeatJourney, TheSeatOfOneWhoLeftIsHisUntilTheHostFreesItAndThenAWatcherSitsAndPlays) {
    World world{Project::Dominoes};
    Player& ann = JoinOnline(world, {.handle = "Ann"});
    Player& carl = JoinOnline(world, {.handle = "Carl"});
    Player& bob = JoinOnline(world, {.handle = "Bob"});
    Player& salma = JoinOnline(world, {.handle = "سلمى", .prefs = {{"language", 1}}});
    ann.prefs.SetInt("playerCount", 0);
    ann.Game().rooms.joiner.CreateRoom(false, PerSeat<QString>{{ann.Game().account.GetUserId(), "", "", ""}}, {});
    ann.WaitForScene("Game");
    const QString roomId = StateOf(ann).room->id;
    carl.Game().rooms.joiner.JoinRoom(roomId, Seat(2), StateOf(ann).room);
    for (Player* player : {&bob, &salma}) {
        player->Game().rooms.joiner.JoinRoom(roomId, Seat::None(), StateOf(ann).room);
        player->WaitForScene("Game");
    }
    // Free seating starts the table as its last seat fills.
    ASSERT_TRUE(world.time.WaitUntil([&] { return StateOf(bob).room->Running() && StateOf(salma).room->Running(); }));

    const QString carlId = carl.Game().account.GetUserId();
    carl.Game().rooms.joiner.LeaveRoom({});
    const auto carlGone = [&](Player& player) {
        const RoomPtr& room = StateOf(player).room;
        return !room->FindUser(carlId) && room->absent[Seat(2)] && room->absent[Seat(2)]->id == carlId;
    };
    ASSERT_TRUE(world.time.WaitUntil([&] { return carlGone(bob) && carlGone(salma) && carlGone(ann); }));

    // The server keeps his seat for the count: it is drawn taken, in the colour of one who has gone, without a rank.
    for (Player* watcher : {&bob, &salma}) {
        EXPECT_TRUE(world.time.WaitUntil([&] { return Reads(*watcher, "PlayerTags/plr2/username", "Carl"); }));
        EXPECT_EQ(watcher->Find("PlayerTags/plr2").Get("tone").value<QColor>(), QColor("#712B2F"));
        EXPECT_FALSE(watcher->Find("PlayerTags/plr2").Get("offered").toBool());
        EXPECT_EQ(watcher->Text("PlayerTags/plr2/masterRank"), "");
        EXPECT_FALSE(watcher->Sees("PlayerTags/plr2/remove"));
    }
    // Who comes to watch only now never saw Carl, and is told his name by his profile.
    Player& dee = JoinOnline(world, {.handle = "Dee"});
    dee.Game().rooms.joiner.JoinRoom(roomId, Seat::None(), StateOf(ann).room);
    dee.WaitForScene("Game");
    EXPECT_TRUE(world.time.WaitUntil([&] { return Reads(dee, "PlayerTags/plr2/username", "Carl"); }));
    EXPECT_EQ(dee.Find("PlayerTags/plr2").Get("tone").value<QColor>(), QColor("#712B2F"));
    // He plays the match still, and the scores name him.
    EXPECT_TRUE(world.time.WaitUntil([&] {
        const UserPtr& played = StateOf(dee).cachedSeats[Seat(2)];
        return played && played->handle == "Carl";
    }));
    dee.Tap("HUD/scores");
    dee.WaitFor("Scores");
    dee.SavePicture("online/leavers-scores");
    dee.prefs.SetInt("language", 1);
    world.time.Wait(0.5);
    dee.SavePicture("online/leavers-scores-arabic");
    dee.Game().rooms.joiner.LeaveRoom({});

    world.time.Wait(8);  // for the banners to go
    bob.SavePicture("online/leavers-seat");
    salma.SavePicture("online/leavers-seat-arabic");

    // A watcher's tap opens the card of the one who left rather than trying a seat that the server keeps.
    bob.Tap("PlayerTags/plr2");
    bob.WaitFor("PlayerProfile");
    EXPECT_TRUE(Reads(bob, "PlayerProfile/username", "Carl"));
    bob.Tap("PlayerProfile/Back");
    EXPECT_EQ(StateOf(bob).room->absent[Seat(2)]->id, carlId);

    ann.WaitFor("PlayerTags/plr2/remove");
    ann.SavePicture("online/leavers-seat-host");
    ann.Tap("PlayerTags/plr2/remove");
    ASSERT_TRUE(world.time.WaitUntil([&] { return !StateOf(salma).room->Holder(Seat(2)); }));
    salma.WaitFor("PlayerTags/plr2");
    EXPECT_TRUE(salma.Find("PlayerTags/plr2").Get("offered").toBool());
    EXPECT_TRUE(Reads(salma, "PlayerTags/plr2/username", "اختيار"));
    salma.SavePicture("online/leavers-seat-freed-arabic");

    salma.Tap("PlayerTags/plr2");
    const QString salmaId = salma.Game().account.GetUserId();
    ASSERT_TRUE(world.time.WaitUntil([&] {
        const UserPtr& held = StateOf(ann).room->seats[Seat(2)];
        return held && held->id == salmaId;
    }));
    EXPECT_TRUE(Reads(salma, "PlayerTags/plr0/username", "سلمى"));
    salma.SavePicture("online/leavers-seat-taken-arabic");

    // She plays the seat from there on, to the end of the match.
    PlayToTheEnd(world, {&ann, &salma});
    salma.SavePicture("online/leavers-seat-end-arabic");

    // Carl is counted as one who left, and سلمى as the seat's player.
    EXPECT_TRUE(world.time.WaitUntil([&] {
        const auto him = carl.Game().account.myAccount();
        const auto her = salma.Game().account.myAccount();
        return him && him->runs == 1 && her && her->totalMatches == 1;
    }));
    EXPECT_EQ(salma.Game().account.myAccount()->runs, 0);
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
