/*
 * Taps the links of the extra page and the rating prompt, then reads which addresses the simulated
 * device was asked to open and what the account gained. Both tests start from 0 coins, so the
 * coins at the end are the rewards alone.
 */
#include <gtest/gtest.h>

#include "app/client.h"
#include "core/constants.h"
#include "journeys/harness/world.h"
#include "support/printers.h"

namespace tavlo {
namespace {

User Me(Player& player) { return *player.Game().account.myAccount(); }

TEST(LinksJourney, EachLinkGrantsItsAchievementOnceAndOnlyWebAddressesOpen) {
    World world;
    Player& sam = world.Join(
        {.handle = "Sam", .account = {{"coins", 0}}, .settings = {{"links/facebook", " javascript:alert(1) "}}});
    world.time.Wait(4);
    sam.Tap("Main/Extra");
    sam.SavePicture("rewards/extra-links");
    for (const char* link : {"Google", "Apple", "Discord", "Telegram"}) sam.Tap(QString("Extra/links/%1").arg(link));
    world.time.Wait(15);

    // Stops the test on a wrong count, before the addresses themselves are looked at.
    ASSERT_EQ(sam.device.opened.size(), 3U);
    for (const QUrl& url : sam.device.opened) EXPECT_EQ(url.scheme(), "https");
    const User me = Me(sam);
    for (const char* code : {"acvggl", "acvdisc", "acvtele"}) EXPECT_TRUE(me.achievements.contains(code)) << code;
    // Three achievements at 5 coins each make 15; one granted twice would show here.
    EXPECT_EQ(me.coins, 15);
}

TEST(LinksJourney, AcceptingTheRatingPromptOpensTheStoreGrantsItsAchievementAndEndsThePrompt) {
    World world;
    Player& sam = world.Join(
        {.handle = "Sam", .account = {{"coins", 0}}, .prefs = {{"has_rated", 0}, {"rate_reminder", rate_reminders}}});
    // The prompt is up because the reminder count was set to its limit and has_rated to 0 before
    // joining.
    sam.Tap("Rate/yes");
    world.time.Wait(15);
    EXPECT_EQ(sam.device.opened, std::vector{QUrl(sam.Game().s->android_link())});
    EXPECT_TRUE(Me(sam).achievements.contains("acvrate"));
    EXPECT_EQ(Me(sam).coins, 5);
    EXPECT_TRUE(sam.Sees("Main/bar"));

    // Rated once, it never asks again.
    sam.prefs.SetInt("rate_reminder", rate_reminders);
    // With the count at its limit again, a prompt that stays away is due to the rating and not to
    // a low count.
    sam.Restart();
    world.time.Wait(4);
    EXPECT_FALSE(sam.Sees("Rate/yes"));
    EXPECT_TRUE(sam.Sees("Main/bar"));
}

}  // namespace
}  // namespace tavlo
