/*
 * Follows a player's handle, bio, coins and figures from the pages that change them to where they
 * are kept. Each test joins its players to a fresh world, acts through the pages or the client's
 * own writer, lets things settle and then compares what the page shows with the account. Restarts
 * stand between writing and reading where a value has to outlive the running client, and the link
 * or the server is taken away where a failure must cost nothing.
 */
#include "journeys/accounts/account_journey.h"
#include "journeys/tricks/player/trick_player.h"

namespace tavlo {
namespace {

TEST_F(AccountJourney, ANewPlayerKeepsTheirHandleAndBioOnAServerAndWithoutOne) {
    world.Join({.handle = "Lina"});
    for (const bool embedded : {false, true}) {
        Player& sam = world.Join({.newcomer = true, .embedded = embedded});
        sam.WaitFor("Set Username");
        sam.SavePicture("accounts/set-username");
        if (!embedded) {
            // Neither the capitals nor the trailing space make this a different handle from
            // Lina's.
            SetName(sam, "LINA ");
            sam.WaitForText("Username already taken");
            // Only the server knows a handle that merely looks like one that is held, here with a Cyrillic "a".
            SetName(sam, QStringLiteral("Lin\u0430"));
            sam.WaitForText("Username already taken");
            sam.WaitFor("Set Username");
        }
        // One listed word is enough to refuse a longer handle, with a server and without.
        SetName(sam, Translations::engBadWords().first() + " Sam");
        sam.WaitForText("This username is against our terms of service");
        // The spaces around it are dropped: "Sam" is shown after the restart, and "sam" is the
        // form kept for comparing.
        SetName(sam, " Sam ");
        sam.Tap("TutorialPrompt/no");

        sam.Tap("Main/profile");
        sam.WaitForText("Tap to add bio");
        // The ampersand and the unclosed tag must come back as typed, so the bio has to be shown
        // as plain text.
        Edit(sam, "bio", "Tea & <b>cards");
        Settle();
        sam.Restart();
        Settle();

        EXPECT_EQ(sam.Text("Main/profile/username"), "Sam");
        EXPECT_EQ(Me(sam).handleLower, "sam");
        sam.Tap("Main/profile");
        sam.WaitForText("Tea & <b>cards");
        sam.Tap("MyProfile/ID");
        EXPECT_EQ(sam.device.clipboard, Me(sam).id.left(10));
    }
}

TEST_F(AccountJourney, RenamingIsFreeOnceAndThenDoublesInPriceAndARefusalCostsNothing) {
    world.Join({.handle = "Lina"});
    Player& sam = world.Join({.handle = "Sam", .account = {{"coins", 160}}});
    // Checks the handle and the coins together, so that a refused rename has to leave both as they
    // were.
    const auto rename = [&](const QString& typed, const QString& handle, int coins) {
        Edit(sam, "username", typed);
        world.time.Wait(1);
        EXPECT_EQ(Me(sam).handle, handle);
        EXPECT_EQ(Me(sam).coins, coins);
    };
    sam.Tap("Main/profile");
    rename("Sami ", "Sami", 160);
    // Lina holds it in any case of letters. A refusal does not use up a step of the price either:
    // the next rename that succeeds costs 50, the first price after the free one.
    rename("lina", "Sami", 160);

    sam.link->Cut();
    rename("Samir", "Sami", 160);
    sam.WaitForText("Please check your network connection");
    sam.link->Restore();
    // The device may notice the restored link later than this, and a rename before then would be
    // refused again.
    ASSERT_TRUE(world.time.WaitUntil([&] { return sam.device.Reachable(); }));
    // 160 - 50 = 110, and the next one costs twice as much: 110 - 100 = 10. The one after that
    // would cost 200, so it cannot be confirmed.
    rename("Samir", "Samir", 110);
    rename("Sammy", "Sammy", 10);

    sam.Tap("MyProfile/username");
    sam.Type("Edit/enter", "Samuel");
    EXPECT_FALSE(sam.CanTap("Edit/confirm"));
}

TEST_F(AccountJourney, TheProfileShowsItsFiguresInBothLanguages) {
    const ValueMap figures{{"stars", 6500}, {"coins", 12340}, {"wins", 7}, {"totalMatches", 9}, {"seeks", 1200}};
    Player& sam = world.Join({.handle = "Sam", .account = figures});
    Settle();
    EXPECT_EQ(sam.Text("Main/stars").section('\n', -1), "6,500");
    sam.SavePicture("accounts/main");
    sam.Tap("Main/profile");
    Settle();
    // 7 wins in 9 matches are 77.8 percent, shown as 78%.
    for (const char* text : {"78%", "0%", "1,200", "Seeks", "6,500 / 10,000"})
        EXPECT_TRUE(sam.Text("MyProfile").split('\n').contains(text)) << text;
    // The bar covers the stretch between two thresholds and does not start at zero: from 3,000 to
    // 10,000 stars, 6,500 is 3,500 of 7,000, or 0.5.
    EXPECT_DOUBLE_EQ(sam.Find("bar/progress").Get("value").toDouble(), 0.5);
    sam.SavePicture("accounts/profile");

    // More stars than the last threshold asks for, so the bar below stands full at 1.
    const ValueMap top{{"stars", 12'000'000}, {"coins", 1'234'567}, {"avatar", 70}, {"bio", QString(50, u'س')}};
    Player& lina = world.Join({.handle = QString(25, 'W'), .account = top, .culture = "ar_JO", .size = {1024, 768}});
    world.time.Wait(60);
    lina.SavePicture("accounts/main-arabic");
    lina.Tap("Main/profile");
    User banned = Me(lina);
    // The check below reads the year and the month, so it holds for whichever day the local time
    // makes of this hour.
    banned.bannedUntil = std::chrono::sys_days(std::chrono::year(2099) / 3 / 7) + std::chrono::hours(11);
    lina.Game().account.SetMyAccount(banned, world.time.clock.UtcNow());
    Settle();
    EXPECT_TRUE(lina.Text("MyProfile/message").contains("2099/3/"));
    EXPECT_EQ(lina.Find("bar/progress").Get("value").toDouble(), 1);
    lina.SavePicture("accounts/profile-arabic");
}

TEST_F(AccountJourney, WithTheServerDownAReturningPlayerPlaysAndTheirCoinsArriveOnce) {
    Player& sam = world.Join({.handle = "Sam", .account = {{"coins", 500}}});
    Settle();
    // Stopped before the restart, so that Sam starts with no server to ask and must get by on what
    // the device kept.
    world.backend.Stop();
    sam.Restart();
    sam.WaitForText("This app needs network connectivity to store progress");
    sam.Tap("Main/profile");
    sam.WaitFor("MyProfile");
    EXPECT_TRUE(sam.Text("MyProfile/username").startsWith("Sam"));
    sam.Back();
    sam.Game().users.writer.IncrementAccountProperty("coins", 25);
    sam.WaitForText("525");
    {
        TrickPlayer player(world, sam);
        player.PlayRobots();
        player.PlayUntil([&] { return player.CardsAt("cards/0").size() == 11 && player.OnTurn(); });
    }

    // Restarted while the server is still down, so the 25 coins have to outlive the client that
    // earned them.
    sam.Restart();
    world.backend.Start();
    // The second pass follows one more restart: coins sent twice would make it 550.
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(world.time.WaitUntil([&] { return sam.Game().cloud.connection.Up(); }));
        Settle();
        const auto stored = world.backend.Await<Document>(
            [&](auto answer) { sam.Game().cloud.documents.Get(UserDocument(Me(sam).id), answer); });
        EXPECT_EQ(stored.result.fields["coins"], 525);
        sam.Restart();
    }
}

}  // namespace
}  // namespace tavlo
