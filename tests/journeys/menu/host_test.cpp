/*
 * Checks who may hold a seat when a table is hosted, and that the room gets the name, seat and
 * settings chosen. The first test calls the reservation code directly; the others tap through the
 * menu. HostJourney opens the host panel before each of its tests and reads the seats from the
 * saved prefs, not from the screen. The remaining journeys join players of their own and walk to
 * the panel themselves.
 */
#include <gtest/gtest.h>

#include "app/client.h"
#include "games/zamrok/rules/match_settings.h"
#include "journeys/harness/world.h"
#include "screens/menu/play/seat_reservations.h"
#include "server/operator.h"
#include "support/printers.h"

namespace tavlo {
namespace {

// Seats are written as in "me,,robot,".
TEST(SeatReservationsTest, ARoomGetsItsHostOnceAtMostAndOnlyAnAdministratorsRobots) {
    struct Case {
        bool admin;
        QString reserved, settled;
    };
    // Other people's names go: of ",Lina,Omar," only the host is left, in Lina's seat. A second
    // "me" goes as well, and so does a robot unless the host is an administrator. An empty table
    // stays empty.
    const Case cases[] = {
        {false, "Lina,,me,", ",,me,"},  {false, ",Lina,Omar,", ",me,,"}, {false, "me,me,,", "me,,,"},
        {false, "me,robot,,", "me,,,"}, {false, ",,,", ",,,"},           {true, "robot,me,robot,x", "robot,me,robot,"},
    };
    VirtualClock clock;
    const Settings settings;
    for (const auto& [admin, reserved, settled] : cases) {
        AccountState account(clock, settings);
        User me = User::FromShortMap("me");
        me.admin = admin;
        account.SetUserId(me.id);
        account.SetMyAccount(me, clock.UtcNow());
        PerSeat<QString> players;
        // Each text needs its three commas, since split then gives one part for each of the four
        // seats.
        std::ranges::copy(reserved.split(','), players.begin());
        Prefs prefs;

        const PerSeat<QString> result = SeatReservations(players, prefs, account).Settle();
        EXPECT_EQ(QStringList(result.begin(), result.end()).join(','), settled);
    }
}

TEST(ClockwiseHostJourney, TheChairOnTheRightIsTheLastSeat) {
    World world(Project::Whist);
    Player& sam = world.Join();
    for (const char* button : {"Main/Online", "Online/Single", "Single/room", "table/3/chair"}) sam.Tap(button);

    // Positions grow to the right, so the last seat has the greater x.
    EXPECT_GT(sam.Find("table/3").Position().x(), sam.Find("table/1").Position().x());
    EXPECT_EQ(sam.prefs.GetString("players_3"), sam.Game().account.GetUserId());
    // The host may hold one seat only, so taking the last must leave the first without him.
    EXPECT_TRUE(sam.prefs.GetString("players_0").isEmpty());
}

class HostJourney : public testing::Test {
protected:
    HostJourney() {
        // The account has to be there before the panel opens, as the seats are compared by its
        // user id.
        EXPECT_TRUE(world.time.WaitUntil([&] { return sam.Game().account.myAccount() != nullptr; }));
        sam.Tap("Main/Online");
        sam.Tap("Online/Single");
        sam.Tap("Single/room");
    }

    // Joins the saved names in seat order, with the player's own id written as "me": an id in seat
    // 2 alone gives ",,me,".
    QString Reserved() {
        QStringList seats;
        for (const Seat seat : allSeats) seats << sam.prefs.GetString(QString("players_%1").arg(seat.Index()));
        return seats.join(',').replace(sam.Game().account.GetUserId(), "me");
    }

    // Stands before sam, whose initializer calls Join on it. Both are ready when the constructor's
    // body starts to tap.
    World world;
    Player& sam = world.Join();
};

TEST_F(HostJourney, TheHostPicksASeatThatTheTableHas) {
    EXPECT_EQ(Reserved(), "me,,,");
    sam.Tap("table/0/drop");
    sam.SavePicture("menu/host-list");
    EXPECT_EQ(sam.Text("sugg"), "Leave open");
    sam.Tap("sugg/clear");
    EXPECT_FALSE(sam.Sees("mask/clear"));

    sam.Type("table/2/name", "m");
    EXPECT_EQ(sam.Text("sugg"), "Me");
    sam.Tap("sugg/me");
    EXPECT_EQ(Reserved(), ",,me,");

    sam.Type("table/3/name", "Lina");
    sam.Back();
    // Lina is kept as she was typed, though no suggestion was tapped for her.
    EXPECT_EQ(Reserved(), ",,me,Lina");
    sam.SavePicture("menu/host-seats");

    sam.Tap("table/1/chair");
    sam.Tap("Host/Back");
    sam.Tap("playerCount/1");
    EXPECT_EQ(Reserved(), ",me,,");
    // A table for two has no chair 1, as the end of this test sees, so the host has to be moved
    // from there to seat 0.
    sam.Tap("playerCount/0");
    EXPECT_EQ(Reserved(), "me,,,");
    sam.Tap("Single/room");
    sam.WaitFor("table/2");
    EXPECT_FALSE(sam.Sees("table/1"));
}

// Typing names what it wants, so what the text names is offered while it can still be had.
TEST(AdministratorHostJourney, TypingOverARobotStillOffersARobotWhileThereIsRoomForOne) {
    World world;
    Player& ada = world.Join();
    server::MakeAdministrator(world.backend.DataDir(), ada.Game().account.GetUserId());
    // The right is granted in the service's data, and the game learns of it only some time later.
    ASSERT_TRUE(world.time.WaitUntil([&] { return ada.Game().account.MAX_BOTS() > 0; }));
    for (const char* button : {"Main/Online", "Online/Single", "Single/room", "table/2/drop", "sugg/robot"})
        ada.Tap(button);
    // Seat 2 was given a robot just above, so this types over one.
    ada.Type("table/2/name", "o");
    EXPECT_TRUE(ada.Sees("sugg/robot"));
    EXPECT_FALSE(ada.Sees("sugg/me") || ada.Sees("sugg/clear"));
}

TEST_F(HostJourney, ATableIsCreatedWithAValidNameAndTheChosenSeat) {
    // One name has 3 characters and the other 16; the 12 of "Friday night" are accepted below.
    for (const char* invalid : {"Sam", "Sixteen letters!"}) {
        sam.Type("roomName", invalid);
        EXPECT_FALSE(sam.CanTap("Host/Start")) << invalid;
    }
    sam.SavePicture("menu/host-invalid");
    sam.Type("roomName", "Friday night");
    sam.Tap("table/2/chair");
    sam.Tap("spectators/toggle");

    sam.link->Cut();
    // Without a connection, Start may show no more than a banner: the panel must stay open for the
    // second try.
    sam.Tap("Host/Start");
    sam.WaitForText("Please check network connectivity");
    sam.link->Restore();
    // The second try waits until the device itself has noticed the connection, or it could be
    // turned away like the first.
    ASSERT_TRUE(world.time.WaitUntil([&] { return sam.device.Reachable(); }));

    sam.Tap("Host/Start");
    const TableState& state = sam.Game().rooms.state;
    ASSERT_TRUE(world.time.WaitUntil([&] { return state.room != nullptr; }));
    EXPECT_EQ(state.room->name, "Friday night");
    EXPECT_FALSE(state.room->settings.spectators);
    // The chair was picked before the failed start, so the choice has to outlive it.
    EXPECT_EQ(SeatOf(state.room->seats, sam.Game().account.GetUserId()), Seat(2));
}

// One card set cannot deal four hands, so at four seats the slider starts at two, which is what the table gets.
TEST(ZamrokHostJourney, FourSeatsShowAndGetTwoCardSets) {
    World world;
    // Both begin with one card set at a table for two; language 1 makes the second player's menu
    // Arabic.
    Player& sam = world.Join({.handle = "Sam", .prefs = {{"card_sets", 1}, {"playerCount", 0}}});
    Player& salma = world.Join({.handle = "سلمى", .prefs = {{"card_sets", 1}, {"playerCount", 0}, {"language", 1}}});
    for (Player* player : {&sam, &salma}) {
        ASSERT_TRUE(world.time.WaitUntil([&] { return player->Game().account.myAccount() != nullptr; }));
        player->Tap("Main/Online");
        player->Tap("Online/Single");
        player->WaitFor("card_sets/value");
        EXPECT_EQ(player->Text("card_sets/value"), "1");
        player->Tap("playerCount/2");
        EXPECT_EQ(player->Text("card_sets/value"), "2");
        EXPECT_EQ(player->prefs.GetInt("card_sets"), 2);
        EXPECT_EQ(player->Find("card_sets/slider").Get("from").toInt(), 2);
        // The slider's lowest end is two sets now; Arabic puts it on the right.
        const Node slider = player->Find("card_sets/slider");
        const double towardsLowest = player == &salma ? 1 : -1;
        // A drag as long as the slider is wide passes its lowest end from any place on it, so the
        // value must stop at two.
        player->Drag(slider, slider.Position() + QPointF(towardsLowest * slider.Size().width(), 0));
        EXPECT_EQ(player->Text("card_sets/value"), "2");
        EXPECT_EQ(player->prefs.GetInt("card_sets"), 2);
    }
    sam.SavePicture("menu/zamrok-four-seats");
    salma.SavePicture("menu/zamrok-four-seats-arabic");

    // Two seats may do with one set again.
    salma.Tap("playerCount/0");
    EXPECT_EQ(salma.Find("card_sets/slider").Get("from").toInt(), 1);
    // Back to four seats, so that the set count must rise from one to two again before the table
    // is made.
    salma.Tap("playerCount/2");

    for (Player* player : {&sam, &salma}) {
        player->Tap("Single/room");
        player->Tap("Host/Start");
        const TableState& state = player->Game().rooms.state;
        ASSERT_TRUE(world.time.WaitUntil([&] { return state.room != nullptr; }));
        // Read from the room that was created, so the choice is seen to have gone beyond the
        // slider and the prefs.
        const zamrok::MatchSettings settings(Value(state.room->dict));
        EXPECT_EQ(settings.decks, 2);
        EXPECT_EQ(settings.playerCount, zamrok::PlayerCount::four);
    }
}

}  // namespace
}  // namespace tavlo
