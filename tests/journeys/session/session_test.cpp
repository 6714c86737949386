/*
 * Checks a player's account through a session: a profile that is there without the server, made-up
 * handles that stay apart, writes held back while the window is minimised, and pictures that
 * arrive as local files. Each test builds a World of its own.
 */
#include <gtest/gtest.h>

#include "app/client.h"
#include "journeys/harness/world.h"
#include "support/printers.h"

namespace tavlo {
namespace {

TEST(SessionJourney, AReturningPlayerHasTheirProfileWithoutTheServer) {
    World world;
    Player& sam = world.Join({.handle = "Sam", .account = {{"coins", 500}}, .offline = true});
    ASSERT_TRUE(sam.Game().account.myAccount());
    EXPECT_EQ(sam.Game().account.myAccount()->handle, "Sam");
    EXPECT_EQ(sam.Game().account.myAccount()->coins, 500);
}

// The first two machines of this world draw seeds that make up the same guest's handle, which the server would give
// to the first alone.
TEST(SessionJourney, PlayersWhoseHandlesAreMadeUpEachHaveTheirOwn) {
    // With a seed whose first two handles differ anyway, the test would pass without a clash.
    // Check it again when the machines draw their random numbers in another order.
    constexpr std::uint64_t sameGuestFirst = 45442;
    World world(Project::Zamrok, sameGuestFirst);
    Player& first = world.Join();
    Player& second = world.Join();
    ASSERT_TRUE(first.Game().account.myAccount() && second.Game().account.myAccount());
    EXPECT_TRUE(first.Game().account.myAccount()->handle.startsWith("Guest "));
    EXPECT_NE(first.Game().account.myAccount()->handle, second.Game().account.myAccount()->handle);
}

TEST(SessionJourney, MinimisingTheWindowPausesTheAccount) {
    World world;
    Player& sam = world.Join({.handle = "Sam"});
    sam.SetMinimised(true);
    sam.Game().users.writer.UpdateMyAccount("bio", "away");
    world.time.Wait(1);
    EXPECT_EQ(sam.Game().account.myAccount()->bio, "");

    // The write is not repeated: the one made while minimised has to go through now.
    sam.SetMinimised(false);
    world.time.Wait(1);
    EXPECT_EQ(sam.Game().account.myAccount()->bio, "away");
}

TEST(SessionJourney, TheBackEndsPicturesReachTheCache) {
    World world;
    Player& sam = world.Join({.handle = "Sam"});
    for (const char* id : {"themes/28", "tables_9"}) {
        const auto shown = world.backend.Await<QUrl>([&](auto show) { sam.Game().users.images.SetImage(id, show); });
        // An image that cannot be loaded has size 0 by 0, so a missing file fails here too.
        EXPECT_EQ(QImage(shown.result.toLocalFile()).size(), QSize(1920, 1080)) << id;
    }
}

}  // namespace
}  // namespace tavlo
