/*
 * Puts two or more players at one online table and checks what each of their screens shows when
 * another acts: requests, room options, ratings, idleness, lost links and countdowns. In the
 * fixture Ann hosts and Bob enters, so Host has to run before Enter, which takes the room from
 * Ann's state. Ann reads English and Bob Arabic, and each waits for texts in their own language.
 * The last test has no fixture and fills a table for four.
 */
#include "core/texts/text_format.h"
#include "journeys/table_screen/screen_steps.h"
#include "platform/cloud/realtime.h"
#include "rooms/room_paths.h"

namespace tavlo {
namespace {

class OnlineScreen : public testing::Test {
protected:
    // A table for two and one hand, with Ann in its first seat.
    void Host(Seating seating = Seating::Free, bool autoStart = true, QuickHand quickHand = {}) {
        // CreateRoom is not handed these settings: they reach the room through Ann's preferences
        // and must be written first.
        ann.prefs.SetInt("playerCount", 0);
        ann.prefs.SetInt("hand_limit", 1);
        ann.prefs.SetInt("seatingPermissions", static_cast<int>(seating));
        ann.prefs.SetInt("auto_start", autoStart);
        ann.Game().rooms.joiner.CreateRoom(false, {}, quickHand);
        ann.WaitForScene("Game");
    }
    void Enter(Player& player, Seat seat) {
        // Seat::None() lets the player in as a spectator.
        player.Game().rooms.joiner.JoinRoom(StateOf(ann).room->id, seat, StateOf(ann).room);
        player.WaitForScene("Game");
        world.time.Wait(0.5);
    }

    // A table for two uses seats 0 and 2.
    static constexpr Seat across{2};
    // Declared before the players, because their initialisers join it.
    World world{Project::Dominoes};
    Player& ann = JoinOnline(world, {.handle = "Ann", .account = {{"stars", 4000}, {"avatar", 5}}});
    // The tag in the handle shows whether names are printed as they are or taken for markup.
    Player& bob = JoinOnline(world, {.handle = "<i>Bob", .account = {{"avatar", 9}}, .prefs = {{"language", 1}}});
};

TEST_F(OnlineScreen, AHostAnswersARequestAndStartsTheMatch) {
    Host(Seating::ByRequest, false);
    EXPECT_TRUE(Reads(ann, "PlayerTags/plr2", "Open"));
    // There is no seat at the side of a table for two, and no start while the other seat is open.
    EXPECT_FALSE(ann.Sees("PlayerTags/plr1") || ann.Sees("MULTI/start"));

    bob.Game().rooms.management.SendJoinRequest(StateOf(ann).room->id);
    ann.WaitForText("New join request from <i>Bob");
    ann.SavePicture("screen/waiting");
    ann.Tap("MULTI/requests");
    ann.SavePicture("screen/requests");
    ann.Tap("Requests/accept");
    ann.WaitFor("Requests/empty");
    ann.Tap("Requests/Back");
    EXPECT_FALSE(ann.Sees("MULTI/requests"));

    Enter(bob, across);
    ann.WaitForText("<i>Bob entered the room");
    EXPECT_TRUE(Reads(ann, "PlayerTags/plr2", "<i>Bob"));
    // Tags are numbered from the viewer's own seat: Bob in seat 2 finds Ann at plr2, just as she
    // finds him there.
    EXPECT_TRUE(Reads(bob, "PlayerTags/plr2", "Ann"));
    EXPECT_FALSE(bob.Sees("MULTI/start"));
    ann.Tap("MULTI/start");
    bob.WaitFor("PlayerTags/glow");
    EXPECT_FALSE(ann.Sees("MULTI/start"));
}

// Bob takes his request back while it is on its way to Ann: her answer comes too late, and she is told so.
TEST_F(OnlineScreen, AnAnswerToARequestThatWasTakenBackSaysWhyNothingHappened) {
    Host(Seating::ByRequest, false);
    const QString roomId = StateOf(ann).room->id;
    bob.Game().rooms.management.SendJoinRequest(roomId);
    ann.WaitForText("New join request from <i>Bob");
    ann.Tap("MULTI/requests");
    // Holds back the news of Bob's removal, so that his request is still on Ann's panel when she
    // accepts it.
    ann.link->SetDelay(Seconds(1));
    bob.Game().cloud.realtime.Remove(RoomPath(roomId) + "/w/" + bob.Game().account.GetUserId(), {});
    ann.Tap("Requests/accept");
    ann.WaitForText("This request can't be answered now");
    ann.SavePicture("screen/request-taken-back");
    // The notice is still up, and has to change its language where it stands.
    ann.prefs.SetInt("language", 1);
    ann.WaitForText("لا يمكن الرد على هذا الطلب الآن");
    ann.SavePicture("screen/request-taken-back-arabic");
    ann.link->SetDelay(Duration::zero());
    ann.WaitFor("Requests/empty");
    // The late answer must not have let Bob in after all.
    EXPECT_FALSE(StateOf(ann).room->HasPermission(bob.Game().account.GetUserId()));
}

TEST_F(OnlineScreen, OnlyTheHostChangesTheRoomAndADraftSurvivesOtherUpdates) {
    // What the panel does not show stays as it was, a quick hand among it.
    Host(Seating::Free, true, 0);
    const RoomSettings before = StateOf(ann).room->settings;
    // The quick hand is 0, and this asks whether one is set, not whether it differs from 0.
    ASSERT_TRUE(before.quickHand);
    ann.Tap("HUD/pause");
    ann.Tap("Pause/options");
    ann.Tap("Options/emoji");
    ann.Tap("Options/text_chat");
    ann.Tap("choices/2");
    ann.Tap("Options/voice_chat");
    // Bob's arrival updates the room while Ann's changes are not saved yet, and must not reset
    // them.
    Enter(bob, Seat::None());
    ann.SavePicture("screen/options-host");
    int voiceLeft = 0;
    QObject::connect(&ScreenOf(ann).comm, &CommRights::VoiceLeft, &ScreenOf(ann), [&] { ++voiceLeft; });
    ASSERT_TRUE(ScreenOf(ann).comm.mic);
    ann.Tap("Options/save");
    world.time.Wait(1);

    // Starts from the old settings and changes three, so the comparison also proves that the
    // others were left alone.
    RoomSettings expected = before;
    expected.emoji = !before.emoji;
    expected.textChat = 2;
    expected.voiceChat = !before.voiceChat;
    EXPECT_EQ(StateOf(bob).room->settings, expected);
    // The host leaves the voice channel that they turned off.
    EXPECT_FALSE(ScreenOf(ann).comm.mic);
    EXPECT_GT(voiceLeft, 0);
    EXPECT_FALSE(ScreenOf(bob).comm.phrases || ScreenOf(bob).comm.freeText || ScreenOf(bob).comm.mic);
    bob.Tap("HUD/pause");
    bob.Tap("Pause/options");
    bob.SavePicture("screen/options-guest-arabic");
    EXPECT_TRUE(bob.Sees("Options/save"));
    // A guest sees the options but cannot change them.
    EXPECT_FALSE(bob.CanTap("Options/save") || bob.CanTap("Options/emoji"));
}

TEST_F(OnlineScreen, TheEndPanelShowsThePaidStarsTakesARatingAndKeepsARecording) {
    Host();
    Enter(bob, across);
    // Built from the room and match at the start, and compared with Bob's favourites after the
    // match.
    const QString historyId = HistoryId(*StateOf(ann).room, *StateOf(ann).match);
    PlayToTheEnd(world, {&ann, &bob});
    world.time.Wait(4);
    ann.SavePicture("screen/end");
    bob.SavePicture("screen/end-arabic");
    const int stars = ann.Game().account.myAccount()->stars;
    // Who wins is not fixed, so only a change from the starting 4000 can be expected.
    EXPECT_NE(stars, 4000);
    EXPECT_TRUE(Reads(ann, "stars/count", Grouped(stars)));
    // Row 0 is Ann's own, and she cannot rate herself.
    EXPECT_FALSE(ann.Sees("End/plr0/rate"));

    ann.link->Cut();
    ann.Tap("End/plr2/rate");
    ann.Tap("Rate/submit");
    ann.WaitForText("Failed to complete operation");
    ann.link->Restore();
    // Bob's rating is read from Ann's account on her own machine, which has to be back online
    // first.
    ASSERT_TRUE(world.time.WaitUntil([&] { return ann.device.Reachable() && StateOf(ann).room; }));

    bob.Tap("End/plr0/rate");
    bob.Tap("Rate/star2");
    bob.SavePicture("screen/rate-arabic");
    bob.Tap("Rate/submit");
    bob.WaitForText("تم رفع التقييم بنجاح");
    bob.WaitFor("End");
    // Ann was the only other player, so nobody is left to rate.
    EXPECT_FALSE(bob.Sees("End/rate"));
    world.time.Wait(1);
    EXPECT_EQ(ann.Game().account.myAccount()->ratingSum, 2);

    bob.Tap("End/save");
    bob.Type("Edit/enter", " Close one ");
    bob.Tap("Edit/confirm");
    bob.WaitForText("تم حفظ تسجيل المباراة");
    EXPECT_EQ(bob.Game().account.myAccount()->favorites, QStringList{historyId});
    // The spaces typed around the title are trimmed.
    EXPECT_EQ(bob.prefs.GetString(RecordingTitleKey(historyId)), "Close one");

    bob.Tap("End/continue");
    bob.WaitFor("HUD");
    EXPECT_EQ(bob.Text("PlayerTags").count("اختيار"), 2);
}

TEST_F(OnlineScreen, AnIdlePlayerSnoozesUntilTheyTapTheNotice) {
    Host();
    Enter(bob, across);
    ann.WaitFor("inactivity");
    bob.WaitFor("PlayerTags/plr2/snooze");
    ann.SavePicture("screen/inactive");
    ann.Tap("inactivity");
    world.time.Wait(0.5);
    // One tap clears the notice for Ann and the mark that Bob sees on her tag.
    EXPECT_FALSE(ann.Sees("inactivity") || bob.Sees("PlayerTags/plr2/snooze"));
}

TEST_F(OnlineScreen, ADroppedPlayerIsWarnedAndReturnsToTheirSeat) {
    Host();
    Enter(bob, across);
    bob.link->Cut();
    bob.WaitFor("MULTI/conn");
    ann.WaitForText("<i>Bob left the room");
    bob.link->Restore();
    ann.WaitForText("<i>Bob entered the room");
    world.time.Wait(3);
    // Bob has tapped nothing: his seat came back with the link.
    EXPECT_EQ(bob.Game().rooms.seats.GetRealIndex(), across);
    EXPECT_FALSE(bob.Sees("MULTI/conn") || bob.Sees("Connection Lost") || bob.Sees("BLOCKER"));

    // This time the link goes again just as the room turns out to have dropped the player.
    QObject::connect(
        &StateOf(bob), &TableState::ConnectionLost, &bob.Game(), [&] { bob.link->Cut(); }, Qt::SingleShotConnection);
    // The handler above cuts the link again at the first ConnectionLost, which undoes the first
    // Restore below and brings up the panel. It runs once, so the second Restore lasts.
    bob.link->Cut();
    ann.WaitForText("<i>Bob left the room");
    bob.link->Restore();
    bob.WaitFor("Connection Lost");
    bob.SavePicture("screen/connection-lost-arabic");
    bob.link->Restore();
    ASSERT_TRUE(world.time.WaitUntil([&] { return bob.device.Reachable(); }));
    bob.Tap("Connection Lost/reconnect");
    bob.WaitFor("HUD");
    world.time.Wait(1);
    EXPECT_EQ(bob.Game().rooms.seats.GetRealIndex(), across);
}

TEST_F(OnlineScreen, ATournamentTableCountsDownAndThenLetsItsPlayersStart) {
    Host();
    Enter(bob, Seat::None());
    for (Player* player : {&ann, &bob}) {
        TableState& state = StateOf(*player);
        // Changes a copy on each player's own machine and nothing on the server, which is why both
        // players need it.
        auto room = std::make_shared<Room>(*state.room);
        room->tournamentId = "cup";
        // Counted from the calibrated time rather than from the machine's own clock.
        room->startDeadline = player->Game().rooms.time.GetCalibratedTime() + std::chrono::seconds(65);
        state.room = state.oldRoom = room;
        emit state.RoomUpdated();
    }
    // The start is 65 seconds ahead, so this text is due about three seconds in.
    ann.WaitForText("1m 2s");
    bob.SavePicture("screen/countdown-arabic");
    EXPECT_FALSE(ann.Sees("MULTI/start"));
    ann.WaitFor("MULTI/start", 65);
    world.time.Wait(0.1);
    EXPECT_FALSE(ann.Sees("autoStartMessage") || bob.Sees("autoStartMessage") || bob.Sees("MULTI/start"));
}

TEST(TableTags, ASpectatorSeesEverySeatAndMayLookFromAny) {
    World world(Project::Dominoes);
    std::vector<Player*> players;
    for (const auto& [handle, stars] :
         {std::pair{"Sam", 4000}, {"Noor", 60000}, {"سلمى", 700}, {"Abdulrahman Al Mutairi 25", 0}}) {
        // The avatar is worked out from the stars and falls between 1 and 23: 4000 gives 22, and 0
        // gives 1.
        Player& player =
            JoinOnline(world, {.handle = handle, .account = {{"stars", stars}, {"avatar", stars % 23 + 1}}});
        player.prefs.SetInt("playerCount", 2);
        player.Game().rooms.quickMatch.JoinRandom({});
        player.WaitForScene("Game");
        players.push_back(&player);
    }
    Player& guest = JoinOnline(world, {.handle = "Guest"});
    // Enters once all four have joined, so every seat is taken.
    guest.Game().rooms.joiner.JoinRoom(StateOf(*players[0]).room->id, Seat::None());
    guest.WaitForScene("Game");
    world.time.Wait(9);
    players[0]->SavePicture("screen/tags");
    guest.SavePicture("screen/tags-spectator", QSize(1024, 768));

    EXPECT_EQ(guest.FindAll("PlayerTags/spectate").size(), 4u);
    // One tag glows at a time, while each of the four seats offers its view.
    EXPECT_EQ(guest.FindAll("PlayerTags/glow").size(), 1u);
    EXPECT_FALSE(guest.Sees("unsit") || guest.Sees("unspectate") || players[0]->Sees("spectate"));
    // Each player finds their own tag at plr0, whatever their seat.
    EXPECT_TRUE(Reads(*players[1], "PlayerTags/plr0", "Noor"));
    EXPECT_GT(guest.Find("PlayerTags/time").Get("fill").toDouble(), 0);
    for (const Node& name : guest.FindAll("PlayerTags/username"))
        EXPECT_FALSE(name.Get("truncated").toBool()) << "a long handle fits its tag whole";
}

}  // namespace
}  // namespace tavlo
