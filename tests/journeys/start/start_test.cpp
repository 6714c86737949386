/*
 * Checks what holds once a player's window is open: its own language, no redraws while nothing
 * changes, and a network state that follows both the player's link and the server.
 */
#include <gtest/gtest.h>

#include "app/client.h"
#include "journeys/harness/world.h"
#include "support/printers.h"

namespace tavlo {
namespace {

TEST(StartJourney, TwoPlayersInOneProcessEachSeeTheirOwnLanguage) {
    World world(Project::Dominoes);
    Player& sam = world.Join();
    Player& lina = world.Join({.prefs = {{"language", 1}}});

    sam.WaitForText("Dominoes");
    lina.WaitForText("دومينو");
    sam.SavePicture("start/english");
    lina.SavePicture("start/arabic", QSize(1024, 768));
}

TEST(StartJourney, AnIdleWindowDrawsNoFrames) {
    World world;
    Player& sam = world.Join();
    world.time.Wait(10);
    sam.Picture();

    // Compared with later counts instead of zero, as starting up draws frames of its own.
    const int before = sam.RedrawRequests();
    world.time.Wait(30);
    EXPECT_EQ(sam.RedrawRequests(), before);

    // Shows that the counter does move; one that was stuck would pass the check above.
    sam.Game().banners.ShowBanner({"Hello", "مرحبا"});
    sam.WaitForText("Hello");
    EXPECT_GT(sam.RedrawRequests(), before);
}

TEST(StartJourney, TheNetworkIsReachableWhileTheLinkIsUp) {
    World world;
    Player& sam = world.Join();
    const auto becomes = [&](bool reachable) {
        return world.time.WaitUntil([&] { return sam.device.Reachable() == reachable; });
    };
    EXPECT_TRUE(sam.device.Reachable());

    sam.link->Cut();
    EXPECT_TRUE(becomes(false));
    sam.link->Restore();
    EXPECT_TRUE(becomes(true));

    world.backend.Stop();
    EXPECT_TRUE(becomes(false));
    // Starting anew while the server is down must not leave the player believing it is reachable.
    sam.Restart();
    EXPECT_TRUE(becomes(false));
    world.backend.Start();
    EXPECT_TRUE(becomes(true));

    // The clock jumps an hour at once, and the connection has to survive it.
    world.time.Skip(std::chrono::hours(1));
    EXPECT_TRUE(sam.Game().cloud.connection.Up());
}

}  // namespace
}  // namespace tavlo
