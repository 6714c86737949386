/*
 * Four windows play one online match in a shared virtual world. The first window creates the room
 * and the others join it seat by seat, each wrapped in a ZamrokPlayer once its table is up. The
 * test then plays robot turns in whichever window is to move, lets one player run out of time with
 * a card in the air, and plays on. At the end no window may have had to draw its table afresh.
 */
#include <gtest/gtest.h>

#include "app/client.h"
#include "games/zamrok/rules/actions.h"
#include "journeys/zamrok/player/zamrok_player.h"
#include "support/printers.h"

namespace tavlo::zamrok {
namespace {

TEST(ZamrokOnline, FourTablesStayInStepThroughATimeOutInMidDrag) {
    World world;
    const std::vector windows{&world.Join({.handle = "Ann"}), &world.Join({.handle = "Bob", .size = {1680, 720}}),
                              &world.Join({.handle = "Lina", .culture = "ar_JO", .size = {1024, 768}}),
                              &world.Join({.handle = "Mazin"})};
    world.time.Wait(3);
    RoomController& host = windows.front()->Game().rooms;
    host.joiner.CreateRoom(false, {}, {});
    // A deque, because a ZamrokPlayer is a QObject and can be neither copied nor moved;
    // emplace_back leaves the earlier ones where they are.
    std::deque<ZamrokPlayer> players;
    for (const Seat seat : allSeats) {
        Player& window = *windows[seat.Index()];
        if (!players.empty()) window.Game().rooms.joiner.JoinRoom(host.state.room->id, seat, host.state.room);
        // The player's constructor looks up the table of the active scene, so the scene must be
        // there first.
        window.WaitForScene("Game");
        world.time.Wait(0.5);
        players.emplace_back(world, window);
    }
    const auto next = [&]() -> ZamrokPlayer& {
        if (!world.time.WaitUntil([&] { return std::ranges::any_of(players, &ZamrokPlayer::OnTurn); }))
            throw std::runtime_error("Nobody can move");
        return *std::ranges::find_if(players, &ZamrokPlayer::OnTurn);
    };
    const auto opened = [&](Seat seat) { return !players.front().Live().melds[seat].empty(); };

    while (std::ranges::count_if(allSeats, opened) < 3) next().PlayTurn();
    for (Player* window : windows) window->SavePicture(QString("zamrok/online-%1").arg(window->Window().width()));

    ZamrokPlayer& late = next();
    late.Play(DrawFromDeck());
    late.window.Press(late.CardInHand(late.Hand().front()));
    // The card is pressed and moved over the pile but not let go, so nothing has been discarded
    // when the turn passes on.
    late.window.DragTo(late.window.Find("discard").Position());
    ASSERT_TRUE(world.time.WaitUntil([&] { return !late.OnTurn(); }));
    const qint64 actions = late.Live().a;
    // Letting go after the turn has passed must not play a move: the value read just before has to
    // stand two seconds later.
    late.window.Release();
    world.time.Wait(2);
    EXPECT_EQ(late.Live().a, actions);

    const qint64 hand = late.Live().h;
    for (ZamrokPlayer* player = &next(); player->Live().h == hand; player = &next()) player->PlayTurn();
    for (const ZamrokPlayer& player : players) EXPECT_EQ(player.Redraws(), 0);
}

}  // namespace
}  // namespace tavlo::zamrok
