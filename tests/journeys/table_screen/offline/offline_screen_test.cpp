/*
 * Walks through the table screen of a match against robots: the pause menu and its options, the
 * back key, the music's volume and the end panel. SitDown takes a new player from the menu to the
 * table, and the tests then tap panels by path and read back preferences, table state or sound.
 */
#include "journeys/table_screen/screen_steps.h"

namespace tavlo {
namespace {

// A match of one hand is soon over.
Player& SitDown(World& world, PlayerSetup setup = {}) {
    // The setup is a copy, so a caller can pass the same one for several players.
    setup.prefs["hand_limit"] = 1;
    Player& player = JoinOnline(world, setup);
    player.Tap("Main/Single");
    player.Tap("Single/start");
    player.WaitForScene("Game");
    return player;
}

// Of the next two seconds, once a change of volume has faded in.
double Peak(Player& player) {
    player.speakers.Listen(0.1);
    return std::ranges::max(player.speakers.Listen(2));
}

TEST(OfflineScreen, PausesChangesOptionsRestartsAndLeaves) {
    World world(Project::Whist);
    Player& sam = SitDown(world);
    const QString firstRoom = StateOf(sam).room->id;
    EXPECT_FALSE(sam.Sees("PlayerTags") || sam.Sees("HUD/refresh") || sam.Sees("MULTI/start"));

    sam.Tap("HUD/pause");
    sam.SavePicture("screen/pause");
    sam.Tap("Pause/options");
    sam.Tap("Options/sound/slider");
    // Read before the tap, so that the check does not depend on the default.
    const int shading = sam.prefs.GetInt("shade_cards");
    sam.Tap("Options/shade_cards/toggle");
    sam.SavePicture("screen/options");
    EXPECT_NE(sam.prefs.GetInt("shade_cards"), shading);
    // A single tap on the slider brings the volume to about its middle; 48 to 52 pass.
    EXPECT_NEAR(sam.prefs.GetInt("sound"), 50, 2);
    // Offline the options have taken effect already, so there is nothing to save.
    EXPECT_FALSE(sam.Sees("Options/save"));
    sam.Tap("Options/Back");
    sam.Tap("Pause/resume");

    sam.Tap("HUD/pause");
    sam.Tap("Pause/restart");
    sam.WaitFor("HUD");
    EXPECT_NE(StateOf(sam).room->id, firstRoom);
    EXPECT_EQ(StateOf(sam).match->H(), 0);

    sam.Tap("HUD/pause");
    sam.Tap("Pause/leave");
    sam.WaitForScene("MainMenu");
    // The table state is still there in the menu, so leaving has to empty it.
    EXPECT_FALSE(StateOf(sam).room || StateOf(sam).match || StateOf(sam).cachedSeats[0]);
    EXPECT_EQ(sam.prefs.GetInt("signup_reminder"), 1);
}

TEST(OfflineScreen, TheBackKeyWalksDownThePanelsButNeverOffTheEndPanel) {
    World world(Project::Dominoes);
    Player& sam = SitDown(world);
    sam.Tap("HUD/pause");
    sam.Tap("Pause/options");
    // The first one is swallowed.
    for (const char* top : {"Options", "Pause", "HUD", "HUD"}) {
        // Four presses starting from Options: it stays, then Pause, then HUD, and the fourth
        // leaves HUD on top.
        sam.Back();
        EXPECT_EQ(ScreenOf(sam).TopPanel(), top);
    }
    sam.Tap("HUD/scores");
    sam.WaitFor("Scores");
    sam.Back();

    PlayToTheEnd(world, {&sam});
    sam.Back();
    EXPECT_EQ(ScreenOf(sam).TopPanel(), "End");
}

TEST(OfflineScreen, MusicIsHalvedOnceWhilePausedHoweverThePauseEnds) {
    World world(Project::Dominoes);
    const PlayerSetup listener{.prefs = {{"music", 100}, {"sound", 0}}, .sound = AudioDevice::Output::Loopback};
    Player& sam = SitDown(world, listener);
    // Never pauses, and so serves as the measure: dividing by its peak cancels the tune's own
    // changes in loudness.
    Player& neighbour = SitDown(world, listener);
    world.time.Wait(1);
    // Both hear the same stretch of the same tune.
    const auto share = [&] { return Peak(sam) / Peak(neighbour); };

    // Uses up the first press, which is swallowed, so that those in the loop end the pause.
    sam.Back();
    // Music halved twice would read 0.25 at the first check, and music not restored 0.5 at the
    // second.
    for (int round = 0; round < 2; ++round) {
        sam.Tap("HUD/pause");
        EXPECT_NEAR(share(), 0.5, 0.05);
        sam.Back();
        EXPECT_NEAR(share(), 1, 0.05);
    }
}

TEST(OfflineScreen, TheEndPanelNamesThePlayersAndLeadsToAnotherMatch) {
    World world(Project::Dominoes);
    Player& lina = SitDown(world, {.handle = "Lina <b> Al Mutawakkil 25", .prefs = {{"language", 1}}});
    lina.Tap("HUD/pause");
    lina.SavePicture("screen/pause-arabic");
    lina.Tap("Pause/resume");
    const QString firstRoom = StateOf(lina).room->id;

    PlayToTheEnd(world, {&lina});
    world.time.Wait(3);
    lina.SavePicture("screen/end-offline-arabic");
    // The handle looks like markup and has to appear letter for letter.
    EXPECT_TRUE(Reads(lina, "End/plr0", "Lina <b> Al Mutawakkil 25"));
    ASSERT_TRUE(lina.Sees("End/plr0/username"));
    EXPECT_FALSE(lina.Find("End/plr0/username").Get("truncated").toBool()) << "a long handle fits its row whole";
    EXPECT_TRUE(Reads(lina, "End/plr2", lina.Game().translations.GetText("robot")));
    EXPECT_FALSE(lina.Sees("End/save") || lina.Sees("End/rate") || lina.Sees("stars"));

    lina.Tap("End/continue");
    lina.WaitFor("HUD");
    EXPECT_NE(StateOf(lina).room->id, firstRoom);

    PlayToTheEnd(world, {&lina});
    // Leads from an offline match straight to an online table.
    lina.Tap("End/find");
    lina.WaitFor("PlayerTags");
    EXPECT_TRUE(StateOf(lina).online);
    EXPECT_FALSE(lina.Sees("BLOCKER"));
}

}  // namespace
}  // namespace tavlo
