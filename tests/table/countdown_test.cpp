/*
 * Checks when each client steps in for a seat whose player is late, inactive or a robot. Two
 * clients share one online room, and their FakeLogic records the countdown's calls without writing
 * moves, so a turn stands still while its timing is measured. A test first calls ReachTurnOf to
 * play to a fresh turn, then lets the world's clock run, then reads SteppedIn, which counts
 * seconds from timeStarts.
 */
#include "table/fake_game.h"

namespace tavlo {
namespace {

// Tolerance in seconds for comparing the moments at which clients step in.
constexpr double frames = 0.1;

// Two players and two robots at an online table of Hearts. No client writes a move unless a test says so.
struct CountdownTest : testing::Test {
    CountdownTest() {
        world.time.Wait(3);
        for (Player* player : {&sam, &lina}) player->Game().rooms.presence.AttachPresenceCheck();
        // Sam takes seat 0, robots take 1 and 3, and seat 2 stays free for Lina, who joins it
        // below.
        sam.Game().rooms.joiner.CreateRoom(
            false, PerSeat<QString>{{sam.Game().account.GetUserId(), robotSeat, freeSeat, robotSeat}}, {});
        Sit(sam);
        const RoomPtr room = sam.Game().rooms.state.room;
        lina.Game().rooms.joiner.JoinRoom(room->id, Seat(2), room);
        Sit(lina);
        if (!State().room->Running()) sam.Game().rooms.management.LockRoom();
        // The opening animations must be over before a test starts to measure.
        EXPECT_TRUE(world.time.WaitUntil([&] { return Screen(sam).table.queue.CaughtUp(); }));
    }

    void Sit(Player& player) {
        EXPECT_TRUE(world.time.WaitUntil([&] { return player.Game().rooms.state.room != nullptr; }));
        Client& client = player.Game();
        OpenFakeTable(player);
        world.time.Wait(0.1);
        // From here on the countdown's calls are recorded but change nothing. Moves come from
        // ReachTurnOf, which calls Play directly.
        client.scenes.Active<FakeScreen>()->logic.writes = false;
    }
    static FakeScreen& Screen(Player& player) { return *player.Game().scenes.Active<FakeScreen>(); }
    TableState& State() { return sam.Game().rooms.state; }

    // Plays on until a new turn of that seat has been shown, each turn by its own player and the robots' by Sam. With
    // `penalty` Sam's time runs out on the way.
    void ReachTurnOf(Seat seat, bool penalty = false) {
        // The body runs before the check, so at least one turn is played. If the seat is already
        // to move, play goes round to its next turn.
        do {
            world.time.Wait(FakeTable::dealDelay);
            const qint64 before = State().match->a;
            const bool late = penalty && State().match->turn == Seat(0);
            // The first term is turned from milliseconds into seconds, the second is in seconds
            // already.
            if (late) world.time.Wait(State().match->byoyomi / 1000.0 + State().match->addedTime);
            Screen(State().match->turn == Seat(2) ? lina : sam).logic.Play(late);
            // A failed ASSERT leaves only this helper. The test goes on, with the old calls and
            // timeStarts still in place.
            ASSERT_TRUE(
                world.time.WaitUntil([&] { return State().match->a > before && Screen(sam).table.queue.CaughtUp(); }));
        } while (State().match->turn != seat);
        // Drops what the countdown recorded on the way, so attempt 0 is the first call of the turn
        // just reached.
        for (Player* player : {&sam, &lina}) Screen(*player).logic.calls.clear();
        // A turn's time counts from the end of the last move's delay, 0.5 s after now.
        timeStarts = world.time.clock.Now() + Seconds(FakeTable::moveDelay);
    }
    // Throws through at() if there was no such attempt, which fails the test.
    double SteppedIn(Player& player, std::size_t attempt = 0) {
        return ToSeconds(Screen(player).logic.calls.at(attempt).at - timeStarts);
    }

    World world{Project::Hearts};
    Player& sam = world.Join({.handle = "Sam", .prefs = {{"time", 10}}});
    Player& lina = world.Join({.handle = "Lina"});
    Duration timeStarts{};
};

TEST_F(CountdownTest, DrainsTheBarAndPlaysForThePlayerFirstOnTheirOwnClient) {
    ReachTurnOf(Seat(0));
    const double turnTime = State().match->byoyomi / 1000.0 + State().match->addedTime;
    const auto fill = [](Player& player, int position) {
        return Screen(player).TimeBar(position).Get("fill").toDouble();
    };
    // 0.25 s in, the last move's delay is still running and the bar has not begun to fill.
    world.time.Wait(FakeTable::moveDelay / 2);
    EXPECT_EQ(fill(sam, 0), 0);
    world.time.Wait(FakeTable::moveDelay / 2 + turnTime / 2);
    EXPECT_NEAR(fill(sam, 0), 0.5, 0.02);
    // Positions are relative to the viewer: seat 0 is at position 2 for Lina, who sits in seat 2.
    EXPECT_NEAR(fill(lina, 2), 0.5, 0.02);

    // One and a half turn times have now passed since timeStarts. The calls expected at turnTime +
    // 2 are in as long as half a turn time is more than 2 s.
    world.time.Wait(turnTime);
    EXPECT_NEAR(SteppedIn(sam), turnTime, frames);
    EXPECT_NEAR(SteppedIn(lina), turnTime + 2, frames);
    EXPECT_NEAR(SteppedIn(sam, 1), turnTime + 2, frames) << "a turn that has not moved is tried again";
    EXPECT_TRUE(Screen(lina).logic.calls[0].penalty);
}

TEST_F(CountdownTest, ClientsPlayARobotInTheOrderOfTheRoomAndTheFirstMoveStopsTheRest) {
    // The room's own order of users decides who goes first, so the test reads it instead of
    // assuming that it is Sam.
    const bool samFirst = State().room->users[0]->id == sam.Game().account.GetUserId();
    Player& first = samFirst ? sam : lina;
    Player& second = samFirst ? lina : sam;
    ReachTurnOf(Seat(1));
    world.time.Wait(3);
    EXPECT_NEAR(SteppedIn(first), 0, frames);
    EXPECT_NEAR(SteppedIn(second), 2, frames);
    EXPECT_FALSE(Screen(first).logic.calls[0].penalty);

    ReachTurnOf(Seat(3));
    Screen(first).logic.writes = true;
    // 3 s runs past the second client's step at 2 s, so a call that was not stopped would show up.
    world.time.Wait(3);
    EXPECT_NE(State().match->turn, Seat(3));
    // Play has moved on to other seats, for which the second client may be called. Only calls for
    // seat 3 are ruled out.
    EXPECT_THAT(Screen(second).logic.calls,
                testing::Each(testing::Field(&FakeLogic::Call::seat, testing::Ne(Seat(3)))));
}

// Flagged inactive, the seat has no time left: its own client plays it at once, and so does the first of the others.
TEST_F(CountdownTest, AnInactivePlayersOwnClientPlaysAtOnce) {
    while (!State().match->inactivePlayers[0]) ReachTurnOf(Seat(0), true);
    world.time.Wait(3);
    EXPECT_NEAR(SteppedIn(sam), 0, frames);
    EXPECT_NEAR(SteppedIn(lina), 0, frames);
}

TEST_F(CountdownTest, ATurnThatFoundNoConnectionIsPlayedOnceThereIsOne) {
    ReachTurnOf(Seat(1));
    sam.device.SetReachable(false);
    world.time.Wait(10);
    EXPECT_TRUE(Screen(sam).logic.calls.empty());
    sam.device.SetReachable(true);
    // Longer than the 2 s between tries that the first test measures.
    world.time.Wait(2.5);
    EXPECT_FALSE(Screen(sam).logic.calls.empty());
}

TEST(TimerString, LeavesOutThePartsThatAreZero) {
    // Part seconds are cut off, so 7'900 gives "07". 3'723'000 is 3600 + 120 + 3 seconds, hence
    // "01:02:03", and a negative time gives "0.0".
    for (const auto& [millis, text] :
         std::map<qint64, QString>{{-1, "0.0"}, {7'900, "07"}, {60'000, "01:00"}, {3'723'000, "01:02:03"}})
        EXPECT_EQ(FormatTimerString(millis), text);
}

}  // namespace
}  // namespace tavlo
