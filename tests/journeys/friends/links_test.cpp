/*
 * Follows room links to two hosted tables, first as the launch link of a new client and then as an
 * event on its running device.
 */
#include "journeys/friends/friends_journey.h"

namespace tavlo {
namespace {

TEST_F(FriendsJourney, ALinkLeadsToItsTableFromTheCommandLineAndFromAnotherTable) {
    const QString annsRoom = Host(ann);
    const QString bobsRoom = Host(bob);
    Player& cy = world.Join({.handle = "Cy", .launchLink = SocialOf(ann).links.RoomLink(annsRoom)});
    cy.WaitForScene("Game");
    EXPECT_EQ(cy.Game().rooms.state.room->id, annsRoom);

    // Both tables show a HUD, so the first node has to go empty before a visible HUD proves the
    // move.
    const Node firstTable = cy.WaitFor("HUD");
    emit cy.device.LinkOpened(SocialOf(bob).links.RoomLink(bobsRoom));
    Await([&] { return !firstTable && cy.Sees("HUD"); });
    EXPECT_EQ(cy.Game().rooms.state.room->id, bobsRoom);
}

}  // namespace
}  // namespace tavlo
