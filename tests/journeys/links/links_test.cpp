#include <gtest/gtest.h>

#include "app/client.h"
#include "journeys/harness/world.h"
#include "screens/menu/menu_controller.h"

namespace tavlo {
namespace {

TEST(LinkJourney, ALaunchLinkHoldsTheMenuUntilItFails) {
    World world;
    Player& sam = world.Join({.launchLink = "https://tavlo.example/rRoom012345", .offline = true});
    sam.WaitForScene("MainMenu");
    const Node blocker = sam.Game().scenes.Active<MenuController>()->shell.dialogs.blocker;
    world.time.Wait(3);
    EXPECT_TRUE(blocker.Active());
    world.time.Wait(10);
    EXPECT_FALSE(blocker.Active());
}

}  // namespace
}  // namespace tavlo
