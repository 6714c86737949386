/*
 * Starts the game from launch links, one while offline and one with a path for an id, and checks
 * how the menu answers.
 */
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
    // After 3 seconds the blocker must still be up, and 10 seconds later it must be gone.
    world.time.Wait(3);
    EXPECT_TRUE(blocker.Active());
    world.time.Wait(10);
    EXPECT_FALSE(blocker.Active());
}

TEST(LinkJourney, APathInPlaceOfAnIdIsInvalid) {
    World world;
    Player& cy = world.Join({.launchLink = "https://tavlo.example/r?room=x../../abcd"});
    cy.WaitForText("Invalid link");
    EXPECT_TRUE(cy.CanTap("Main/Friends"));
}

}  // namespace
}  // namespace tavlo
