/*
 * Walks a newcomer in each of two languages through the pages that show or ask for a handle,
 * saving a picture at each stop. Each pass of the first loop joins a player to the shared world
 * with their own culture and screen size, and leaves them on the main page. The second loop needs
 * both players there, since each then looks up the other and opens their card. Most of the outcome
 * is the pictures, which the "-arabic" suffix keeps apart.
 */
#include "journeys/accounts/account_journey.h"

namespace tavlo {
namespace {

// The widest handle there may be, on every page that shows or asks for it, in both languages.
TEST_F(AccountJourney, TheAccountPagesHoldTheLongestHandle) {
    // At the widest and at the narrowest screen.
    const std::tuple<const char*, QString, QSize> languages[] = {
        {"en_US", "Tea, cards and long evenings with old friends", {1680, 720}},
        {"ar_JO", "شاي و ورق و سهرات طويلة مع الأصدقاء القدامى", {1024, 768}},
    };
    std::vector<Player*> players;
    for (const auto& [culture, bio, size] : languages) {
        const bool arabic = QString(culture).startsWith("ar");
        const QString suffix = arabic ? "-arabic" : "";
        // 25 letters for either player. The last one differs because both live in one world, where
        // a handle that is held is refused.
        const QString handle = QString(24, 'W') + (arabic ? 'A' : 'E');
        const auto picture = [&](Player& player, const QString& name) {
            player.SavePicture("accounts/long-" + name + suffix);
        };
        Player& sam = *players.emplace_back(&world.Join({.culture = culture, .size = size, .newcomer = true}));
        sam.WaitFor("Set Username");
        sam.Type("Set Username/playerNameFirst", handle);
        picture(sam, "set-username");
        sam.Tap("Set Username/ok");
        sam.Tap("TutorialPrompt/no");

        sam.Tap("Main/profile");
        Edit(sam, "bio", bio);
        // These stars also lift the player over a rank's threshold, which is what brings up the
        // promotion when the main menu is loaded again below.
        sam.Game().users.writer.IncrementAccountProperty("stars", 6500);
        Settle();
        EXPECT_EQ(sam.Text("MyProfile/username"), handle);
        picture(sam, "profile");
        sam.Tap("MyProfile/username");
        picture(sam, "rename");
        sam.Tap("Edit/cancel");

        for (const char* button : {"MyProfile/EmailConnect", "EmailConnect/backup"}) sam.Tap(button);
        sam.Type("Register/registerEmail", handle + "@example.com");
        picture(sam, "register");
        sam.Back();
        sam.Tap("EmailConnect/restore");
        sam.Type("Login/loginEmail", handle + "@example.com");
        picture(sam, "login");

        sam.Game().scenes.LoadScene("MainMenu");
        sam.WaitFor("Promotion");
        world.time.Wait(1);
        picture(sam, "promotion");
        sam.Tap("Promotion/ok");
        // Past the trophies' pop-ups.
        world.time.Wait(15);
        picture(sam, "main");
    }

    // Each sees the other's card.
    for (const auto& [viewer, shown, suffix] :
         {std::tuple(players[0], players[1], ""), std::tuple(players[1], players[0], "-arabic")}) {
        viewer->Tap("Main/Friends");
        viewer->Tap("tabs/3");
        // Both handles begin with these letters, whatever their case, so the row to tap is picked
        // by the other player's id and not by its place in the list.
        viewer->Type("Friends/search", "wwww");
        viewer->PressKey(Qt::Key_Return);
        viewer->Tap("players/" + Me(*shown).id);
        viewer->WaitFor("PlayerProfile");
        world.time.Wait(1);
        viewer->SavePicture(QString("accounts/long-card") + suffix);
    }
}

}  // namespace
}  // namespace tavlo
