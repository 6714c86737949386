/*
 * Covers what a client does as it starts or comes back to the main menu: which prompt or page it
 * puts on top, and what it brings up to date in the player's account. The tests set up the state
 * beforehand through the account, the preferences, the link or the server, then restart the client
 * or load the menu and look at the topmost page. Several rely on something happening while the
 * client runs on, without a restart in between.
 */
#include <QFile>

#include "journeys/accounts/account_journey.h"

namespace tavlo {
namespace {

TEST_F(AccountJourney, AChangedConfigurationReachesARunningClient) {
    Player& sam = world.Join();
    // Shows that the way online is open before the configuration changes, so that the refusal
    // below is due to the change.
    sam.Tap("Main/Online");
    sam.Tap("Online/Back");

    QFile config(world.backend.DataDir() + "/config.json");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"latest_version_android": "99.0.0", "latest_version_ios": "99.0.0"})");
    // Closing writes out what the file still buffers, so the server can find the whole text while
    // things settle.
    config.close();
    Settle();

    sam.Tap("Main/Online");
    sam.WaitForText("Update the app to play online");
    EXPECT_EQ(Top(sam), "Main");
}

TEST_F(AccountJourney, CrossingAThresholdPromotesOnceAndFallingBelowItIsSilent) {
    Player& sam = world.Join({.account = {{"stars", 3000}}});
    // Changes the stars first and loads the menu after, since the menu is where a promotion is
    // shown.
    const auto returnWith = [&](int stars) {
        sam.Game().users.writer.IncrementAccountProperty("stars", stars);
        sam.Game().scenes.LoadScene("MainMenu");
        Settle();
    };
    Settle();
    // Exactly 3,000 stars are still rank C; it takes 3,001 to be promoted.
    EXPECT_EQ(Top(sam), "Main");

    returnWith(1);
    EXPECT_EQ(sam.Text("Promotion/ranks/old") + sam.Text("Promotion/ranks/new"), "CB");
    EXPECT_EQ(sam.Find("Promotion/ranks").Get("state"), "squish");
    sam.SavePicture("accounts/promotion");
    sam.Tap("Promotion/ok");
    EXPECT_TRUE(world.time.WaitUntil([&] { return Me(sam).achievements.contains("acvb"); }));

    // Adding 0 leaves 3,001 stars, rank B and no second promotion. Taking 1 away makes it 3,000
    // again, which is rank C without a word.
    for (const auto& [stars, rank] : {std::pair(0, "B"), std::pair(-1, "C")}) {
        returnWith(stars);
        EXPECT_EQ(Top(sam), "Main");
        EXPECT_EQ(Me(sam).rank, rank);
    }
}

TEST_F(AccountJourney, RemindersTakeTurnsAndARatingEndsItsOwn) {
    Player& sam = world.Join({.reminders = true});
    QStringList greetings;
    // Each pass is one start: note what greets the player, answer a rating with yes, and restart
    // for the next.
    for (int start = 0; start < 7; ++start) {
        world.time.Wait(2);
        greetings << Top(sam);
        if (Top(sam) != "Main") sam.SavePicture("accounts/" + Top(sam));
        if (Top(sam) == "Rate") sam.Tap("Rate/yes");
        sam.Restart();
    }
    EXPECT_EQ(greetings.join(','), "Signup prompt,Main,Main,Main,Rate,Main,Signup prompt");
    // The whole list is compared, so the link was opened exactly once.
    EXPECT_EQ(sam.device.opened, std::vector{QUrl(sam.Game().s->android_link())});

    // The loop ended with a restart, so this is an eighth start. Even with this preference at 10,
    // a player who has said yes is not asked again.
    sam.prefs.SetInt("rate_reminder", 10);
    Settle();
    EXPECT_EQ(Top(sam), "Main");
}

TEST_F(AccountJourney, AHandleIsAskedForOnlyWhileConnected) {
    Player& sam = world.Join({.offline = true});
    sam.WaitForText("This app needs network connectivity to store progress");
    sam.link->Restore();
    sam.WaitFor("Set Username");

    // This time the link holds and the server is gone, which must count as not connected as well.
    world.backend.Stop();
    sam.Restart();
    Settle();
    EXPECT_EQ(Top(sam), "Main");
    world.backend.Start();
    sam.WaitFor("Set Username");
}

TEST_F(AccountJourney, AnOlderHandleIsClaimedUnlessSomebodyHoldsIt) {
    // Older versions let two players hold one handle.
    Player& second = WithOlderHandle("SAM");
    // Both handles are "sam" in lower case, so whoever comes back first claims it and the other is
    // asked to change.
    Player& first = ReturnWithOlderHandle("Sam");
    first.WaitFor("TutorialPrompt");
    first.SavePicture("accounts/tutorial");
    EXPECT_EQ(Me(first).handleLower, "sam");

    second.Restart();
    second.WaitForText("Your username is already taken");
    second.WaitForText("Please change your username to an unsed one");
    SetName(second, "Samir");
    second.WaitFor("TutorialPrompt");
}

TEST_F(AccountJourney, AnOlderHandleWhoseLookUpFailedIsClaimedWhenTheLinkIsBack) {
    Player& sam = ReturnWithOlderHandle("Sam");
    // The blocker shows while the claim is under way. The link has to be cut within that time for
    // the look-up to fail midway.
    const auto claiming = [&] { return sam.Game().scenes.Active<MenuController>()->shell.dialogs.blocker.Active(); };
    ASSERT_TRUE(world.time.WaitUntil(claiming));
    sam.link->Cut();
    sam.WaitForText("Please check your network connection");
    EXPECT_EQ(Top(sam), "Main");

    sam.link->Restore();
    sam.WaitFor("TutorialPrompt");
    EXPECT_EQ(Me(sam).handleLower, "sam");
}

TEST_F(AccountJourney, TheDocumentGainsTheDeviceAndWhatOlderVersionsOwned) {
    const std::map<QString, int> owned{{"avrcat_color", 1}, {"confy", 1}, {"wolf", 1}};
    Player& sam = world.Join({.prefs = owned});
    // Unlike Sam's, this account already lists a purchase. Lina then gains the same codes from her
    // preferences as Sam does, except avrcat_color.
    Player& lina = world.Join({.account = {{"purchases", ValueList{"tabblk"}}}, .prefs = owned});
    Settle();

    EXPECT_EQ(Me(sam).deviceId, sam.device.Facts().id);
    EXPECT_EQ(Me(sam).gameVersion, sam.device.Facts().version);
    for (const char* code : {"avrcat_color", "tabcon", "avrwolf_color", "thmgrey", "cards_simple"}) {
        EXPECT_TRUE(Me(sam).purchases.contains(code)) << code;
        // The QString makes this a comparison of text; two plain literals would be compared by
        // address.
        EXPECT_EQ(Me(lina).purchases.contains(code), code != QString("avrcat_color")) << code;
    }
}

}  // namespace
}  // namespace tavlo
