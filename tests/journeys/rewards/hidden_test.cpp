/*
 * Walks a simulated player into the two hidden scenes of the menu and back out again. Each test
 * joins a player to a new world, waits for the menu, taps its way in, and then checks the active
 * scene, the texts on it and the account. The passcode comes from the settings handed to Join, so
 * each test picks its own digits. A last case plays with no account at all.
 */
#include <gtest/gtest.h>

#include "app/client.h"
#include "journeys/harness/world.h"
#include "support/printers.h"

namespace tavlo {
namespace {

// Reads through the account without a check, so it suits only a player who has one. The result is
// a copy and does not follow later changes.
User Me(Player& player) { return *player.Game().account.myAccount(); }

TEST(HiddenJourney, TenTapsOnTheEmblemOpenTheDomainAndTheWayBackLeadsHome) {
    World world;
    Player& sam = world.Join({.handle = "Sam"});
    world.time.Wait(4);
    // Nine taps, one short of the ten, must leave the menu in place; the scene is checked before
    // the tenth tap opens the domain.
    for (int tap = 1; tap < 10; ++tap) sam.Tap("Main/emblem/quenvara");
    world.time.Wait(1);
    EXPECT_EQ(sam.Game().scenes.ActiveName(), "MainMenu");
    sam.Tap("Main/emblem/quenvara");
    sam.WaitForScene("Quenvara Domain");
    sam.SavePicture("rewards/quenvara-domain");
    sam.Tap("QuenvaraDomain/Back");
    sam.WaitForScene("MainMenu");
    sam.WaitFor("Main/bar");

    // The count starts afresh with the menu, and the back key works too.
    for (int tap = 0; tap < 10; ++tap) sam.Tap("Main/emblem/quenvara");
    sam.WaitForScene("Quenvara Domain");
    sam.Back();
    sam.WaitForScene("MainMenu");
}

TEST(HiddenJourney, ThePasscodeAmongOtherKeysOpensTheSecretWhichUnlocksTheBirdOnce) {
    World world;
    Player& lina = world.Join({.handle = "Lina", .culture = "ar_JO", .settings = {{"secrets/passcode", "27182"}}});
    world.time.Wait(4);
    lina.Tap("Main/Extra");
    lina.WaitFor("Extra/keypad/key9");
    lina.SavePicture("rewards/extra-keypad-arabic");
    // Only the last five keys, 2 7 1 8 2, are the passcode. Keys cleared in blocks of five would
    // drop 2 7 1 2 7 and never match, so the latest keys have to count.
    for (const int key : {2, 7, 1, 2, 7, 1, 8, 2}) lina.Tap(QString("Extra/keypad/key%1").arg(key));
    lina.WaitForScene("Secret");
    lina.WaitForText("تم فتح أفتار نادر!");
    lina.SavePicture("rewards/secret-arabic");
    world.time.Wait(1);
    EXPECT_TRUE(Me(lina).unlockables.contains("avrbird_color"));
    lina.Tap("Secret/Back");
    lina.WaitForScene("MainMenu");

    // A second visit finds the bird already there.
    lina.Tap("Main/Extra");
    for (const int key : {2, 7, 1, 8, 2}) lina.Tap(QString("Extra/keypad/key%1").arg(key));
    lina.WaitForScene("Secret");
    world.time.Wait(1);
    EXPECT_FALSE(lina.Text().contains("تم فتح أفتار نادر!"));
    lina.Tap("Secret/Back");
    lina.WaitForScene("MainMenu");

    // Once unlocked, the bird is for sale at no cost.
    lina.Tap("Main/Shop");
    lina.Tap("Mart/tabs/3");
    lina.ScrollTo("Mart/cards", "Mart/cards/68/button");
    EXPECT_TRUE(lina.Text("Mart/cards/68/button").startsWith("0\n"));
}

TEST(HiddenJourney, WithoutAnAccountTheSecretUnlocksNothingAndStillPlaysTheMusic) {
    World world;
    Player& sam = world.Join({.settings = {{"secrets/passcode", "11111"}}, .offline = true});
    world.time.Wait(4);
    sam.Tap("Main/Extra");
    for (int key = 0; key < 4; ++key) sam.Tap("Extra/keypad/key1");
    QStringList started;
    // Listening starts after four of the five digits, so the list holds just the click of the last
    // key and the music that follows.
    QObject::connect(&sam.Game().audio, &AudioManager::SoundStarted, [&](const QString& name) { started << name; });
    sam.Tap("Extra/keypad/key1");
    sam.WaitForScene("Secret");
    world.time.Wait(1);
    EXPECT_FALSE(sam.Text().contains("A rare avatar was unlocked!"));
    EXPECT_FALSE(sam.Game().account.myAccount());
    EXPECT_EQ(started, QStringList({"Click", "zamrokMusic"}));
}

}  // namespace
}  // namespace tavlo
