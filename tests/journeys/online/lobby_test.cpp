/*
 * Follows a room through the online lobby: asking for a place, being let in by the host, filling
 * the table and playing to the end, then opening a seated player's card, then refreshing a long
 * list. Ann hosts in each test and the others find her room by its id under rooms_container, so
 * RoomId needs her to be in a room first. The last test hands its rooms straight to the lobby page
 * and watches the signals of the row model behind it.
 */
#include <QSignalSpy>

#include "core/constants.h"
#include "core/texts/text_format.h"
#include "journeys/table_screen/screen_steps.h"
#include "platform/base/clock.h"
#include "screens/menu/menu_controller.h"

namespace tavlo {
namespace {

class LobbyJourney : public testing::Test {
protected:
    void OpenLobby(Player& player) {
        player.Tap("Main/Online");
        player.Tap("Online/Lobby");
    }
    QString RoomId() { return StateOf(ann).room->id; }

    World world{Project::Dominoes};
    // These star balances are the figures that the first test compares with after the match.
    Player& ann = JoinOnline(world, {.handle = "Ann", .account = {{"stars", 4000}, {"avatar", 5}}});
    Player& bob = JoinOnline(world, {.handle = "Bob", .account = {{"stars", 900}}});
    Player& cy = JoinOnline(world, {.handle = "سلمى", .prefs = {{"language", 1}}});
    Player& dan = JoinOnline(world, {.handle = "Dan"});
};

TEST_F(LobbyJourney, ARoomBySeatingRequestFillsFromTheLobbyAndItsMatchCountsOnce) {
    // With playerCount 0 the match here starts once seats 0 and 2 are held, so Ann and Bob are
    // enough.
    ann.prefs.SetInt("playerCount", 0);
    ann.prefs.SetInt("hand_limit", 1);
    ann.prefs.SetInt("seatingPermissions", static_cast<int>(Seating::ByRequest));
    ann.prefs.SetInt("auto_start", 1);
    ann.prefs.SetString("room", "Room 512");
    ann.Game().rooms.joiner.CreateRoom(false, {}, {});
    ann.WaitForScene("Game");

    // Bob asks from the lobby, once; a second tap only says that he has.
    OpenLobby(bob);
    const QString listing = "rooms_container/" + RoomId();
    bob.WaitFor(listing);
    EXPECT_TRUE(bob.Sees(listing + "/lock"));
    EXPECT_EQ(bob.Text(listing + "/title"), "Room 512");
    bob.SavePicture("online/lobby");
    bob.Tap(listing + "/2");
    bob.WaitForText("Join request has been sent");
    world.time.Wait(4);
    bob.Tap(listing + "/2");
    bob.WaitForText("Join request has already been sent");
    // No table scene yet: asking leaves Bob in the lobby until he is accepted and taps again.
    EXPECT_FALSE(bob.Game().scenes.Active<UIController>());

    // Watching asks too, in a room that seats by request.
    OpenLobby(cy);
    cy.WaitFor(listing);
    cy.SavePicture("online/lobby-arabic");
    EXPECT_EQ(cy.Text(listing + "/title"), "غرفة 512") << "the stock name reads in the reader's language";
    cy.Tap(listing + "/spectate");
    cy.WaitForText("تم إرسال طلب الإنضمام");

    ann.WaitFor("MULTI/requests");
    ann.Tap("MULTI/requests");
    ann.Tap("Requests/" + bob.Game().account.GetUserId() + "/accept");
    ann.Tap("Requests/" + cy.Game().account.GetUserId() + "/accept");
    ann.Tap("Requests/Back");
    bob.WaitForText("has been accepted");
    cy.WaitForText("تم قبول طلبك");

    OpenLobby(dan);
    dan.WaitFor(listing);
    // Cy goes in before Bob, because Bob's seat starts the match and the listing vanishes, leaving
    // Cy nothing to tap.
    cy.Tap(listing + "/spectate");
    cy.WaitForScene("Game");
    bob.Tap(listing + "/2");
    bob.WaitForScene("Game");

    // The last free seat started the match, which takes the room out of the lobby.
    ASSERT_TRUE(world.time.WaitUntil([&] { return !dan.Sees(listing); }));
    EXPECT_TRUE(StateOf(ann).room->Running());
    world.time.Wait(1);
    // Ann and Bob each see themselves at plr0 and the other at plr2; Cy, who only watches, sees
    // the host at plr0.
    EXPECT_TRUE(Reads(ann, "PlayerTags/plr0", "Ann") && Reads(ann, "PlayerTags/plr2", "Bob"));
    EXPECT_TRUE(Reads(bob, "PlayerTags/plr0", "Bob") && Reads(bob, "PlayerTags/plr2", "Ann"));
    EXPECT_TRUE(Reads(cy, "PlayerTags/plr0", "Ann") && Reads(cy, "PlayerTags/plr2", "Bob"));
    cy.SavePicture("online/spectator-arabic");
    bob.SavePicture("online/table");

    PlayToTheEnd(world, {&ann, &bob});
    world.time.Wait(4);
    int winners = 0;
    // Win or lose, the stars must have moved from 4000 and 900, and the two win counts must add up
    // to one.
    for (auto [player, before] : {std::pair{&ann, 4000}, {&bob, 900}}) {
        const auto account = player->Game().account.myAccount();
        EXPECT_EQ(account->totalMatches, 1);
        winners += account->wins;
        EXPECT_NE(account->stars, before);
        EXPECT_TRUE(Reads(*player, "stars/count", Grouped(account->stars)));
    }
    EXPECT_EQ(winners, 1);
}

TEST_F(LobbyJourney, AnotherPlayersSeatOpensTheirCardAndJoinsNothing) {
    ann.prefs.SetInt("playerCount", 2);
    ann.Game().rooms.joiner.CreateRoom(false, PerSeat<QString>{{ann.Game().account.GetUserId(), "robot", "", ""}}, {});
    ann.WaitForScene("Game");

    OpenLobby(bob);
    const QString listing = "rooms_container/" + RoomId();
    bob.WaitFor(listing);
    bob.Tap(listing + "/1");
    // Gives a card time to open, so that its absence for the robot on seat 1 means something.
    world.time.Wait(1);
    EXPECT_FALSE(bob.Sees("PlayerProfile"));
    bob.Tap(listing + "/0");
    bob.WaitFor("PlayerProfile");
    EXPECT_TRUE(Reads(bob, "PlayerProfile/username", "Ann"));
    EXPECT_FALSE(bob.Game().scenes.Active<UIController>());
}

TEST_F(LobbyJourney, AChangeToOneOfAThousandRoomsTouchesOneRow) {
    ann.Game().rooms.joiner.CreateRoom(false, {}, {});
    ann.WaitForScene("Game");
    OpenLobby(bob);
    bob.WaitFor("rooms_container/" + RoomId());
    LobbyPage& lobby = bob.Game().scenes.Active<MenuController>()->lobby;

    const ValueMap node = StateOf(ann).room->dict;
    std::vector<RoomPtr> rooms;
    for (int index = 0; index < lobby_limit; ++index) {
        // Pads the index to four digits, so 7 becomes room0007; the contents are the same for
        // every room, taken from Ann's real one.
        rooms.push_back(std::make_shared<Room>(QString("room%1").arg(index, 4, 10, QChar('0')), node,
                                               bob.Game().given.clock.UtcNow()));
    }
    lobby.RefreshLobby(rooms);
    Rows& rows = *lobby.property("rooms").value<Rows*>();
    ASSERT_EQ(rows.Count(), lobby_limit);

    ValueMap renamed = node;
    // New contents under the same id, room0500, so the refresh must update a row rather than drop
    // one and add another.
    renamed["o"] = renamed.At("o").AsText().left(10) + "Renamed";
    rooms[500] = std::make_shared<Room>(rooms[500]->id, renamed, bob.Game().given.clock.UtcNow());
    // The spies start after the first refresh, or filling the list would be counted as well.
    QSignalSpy changed(&rows, &Rows::dataChanged);
    QSignalSpy inserted(&rows, &Rows::rowsInserted);
    QSignalSpy removed(&rows, &Rows::rowsRemoved);
    QSignalSpy moved(&rows, &Rows::rowsMoved);
    lobby.RefreshLobby(rooms);
    ASSERT_EQ(changed.count(), 1);
    // The first argument of dataChanged is the top left index, whose row must match the room's
    // place in the vector.
    EXPECT_EQ(changed.front().front().toModelIndex().row(), 500);
    EXPECT_EQ(inserted.count() + removed.count() + moved.count(), 0);
}

}  // namespace
}  // namespace tavlo
