#include <gtest/gtest.h>

#include "app/client.h"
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

    ASSERT_EQ(sam.device.opened.size(), 3U);
    for (const QUrl& url : sam.device.opened) EXPECT_EQ(url.scheme(), "https");
    const User me = Me(sam);
    for (const char* code : {"acvggl", "acvdisc", "acvtele"}) EXPECT_TRUE(me.achievements.contains(code)) << code;
    EXPECT_EQ(me.coins, 15);
}

}  // namespace
}  // namespace tavlo
