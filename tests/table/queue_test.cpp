/*
 * Plays Hearts against robots on a fake screen and checks how match states reach the display. The
 * world makes the player, whose fake screen holds the table and the logic that plays turns, while
 * the state is the live match that the display follows. Tests play turns, let the test clock run,
 * then read what the table logged: animated states with their times, redraws and drifts.
 */
#include "table/fake_game.h"

namespace tavlo {
namespace {

// Tolerance in seconds for the gaps measured between animations.
constexpr double frames = 0.06;

// Hearts against robots, over two hands.
struct QueueTest : testing::Test {
    void AwaitOwnTurn() {
        ASSERT_TRUE(world.time.WaitUntil([&] { return table.GetAllowed(); }));
    }
    // Writes that many turns before the display can show any.
    void Rush(int turns) {
        for (int turn = 0; turn < turns; ++turn) screen.logic.Play();
    }

    // Each reference below is initialised from a member above it, so the order of these
    // declarations must stay.
    World world{Project::Hearts};
    Player& sam = world.Join({.prefs = {{"hand_limit", 2}, {"score_limit", 8}}});
    FakeScreen& screen = OpenFakeTable(sam);
    FakeTable& table = screen.table;
    TableState& state = sam.Game().rooms.state;
};

TEST_F(QueueTest, ShowsEveryActionOfAMatchInOrderAndEndsItOnce) {
    ASSERT_TRUE(world.time.WaitUntil(
        [&] {
            if (table.GetAllowed()) screen.logic.Play();
            return !screen.ends.empty();
        },
        600));
    world.time.Wait(10);

    int hands = 0;
    for (std::size_t i = 1; i < table.animated.size(); ++i) {
        const auto& [shownAt, before] = table.animated[i - 1];
        const auto& [at, after] = table.animated[i];
        // Neighbouring states differ by one step, or start again at 1 after a finished round, so a
        // state lost, repeated or out of order fails here.
        ASSERT_EQ(after->a, before->RoundOver() ? 1 : before->a + 1);
        if (!before->RoundOver()) continue;
        // The macro evaluates the increment once per finished hand: one entry after the first
        // hand, two after the second.
        EXPECT_EQ(std::ssize(before->rounds[0]), ++hands);
        EXPECT_NEAR(ToSeconds(at - shownAt), 1.5 + FakeTable::scoresTime + 0.75, frames);
    }
    EXPECT_GE(hands, 1);
    EXPECT_TRUE(table.redrawn.empty());
    EXPECT_EQ(table.drifts, 0);
    ASSERT_EQ(screen.ends.size(), 1u);
    EXPECT_EQ(screen.ends[0]->scores, state.match->scores);
    EXPECT_EQ(*table.animated.back().state, *screen.ends[0]);
    EXPECT_THAT(screen.logic.calls, testing::Each(testing::Field(&FakeLogic::Call::seat, testing::Ne(Seat(0)))));
}

TEST_F(QueueTest, SpacesOutActionsThatArriveTogetherAndThenRests) {
    AwaitOwnTurn();
    // With the log emptied, index 0 is the first state of this burst.
    table.animated.clear();
    Rush(3);
    EXPECT_FALSE(table.GetAllowed());
    AwaitOwnTurn();
    ASSERT_GE(table.animated.size(), 3u);
    EXPECT_FALSE(screen.canRefresh);
    for (const std::size_t i : {1, 2})
        EXPECT_NEAR(ToSeconds(table.animated[i].at - table.animated[i - 1].at), FakeTable::moveDelay, frames);

    world.time.Wait(5);
    // The counts are taken after five seconds of settling and must hold for two more minutes: a
    // queue at rest animates nothing and asks for no redraw.
    const std::size_t shown = table.animated.size();
    sam.Picture();
    const int redraws = sam.RedrawRequests();
    world.time.Wait(120);
    EXPECT_EQ(table.animated.size(), shown);
    EXPECT_EQ(sam.RedrawRequests(), redraws);
    EXPECT_TRUE(screen.canRefresh);
}

TEST_F(QueueTest, DrawsTheLiveMatchWhenItCannotFollow) {
    const std::vector<std::pair<const char*, std::function<void()>>> mishaps{
        {"a failed animation", [&] { table.failsNext = true, Rush(1); }},
        {"a failed animation with more queued", [&] { table.failsNext = true, Rush(3); }},
        {"a table that differs", [&] { table.inStep = false, Rush(1); }},
        {"a move that was taken back",
         [&] {
             // A copy from before the move. Installing it afterwards puts the live match behind
             // what was queued.
             const ValueMap before = state.snapshot;
             Rush(1);
             state.Install(before, sam.Game().s->rules.CreateMatch(before));
         }},
    };
    for (const auto& [name, mishap] : mishaps) {
        AwaitOwnTurn();
        table.redrawn.clear();
        mishap();
        ASSERT_TRUE(world.time.WaitUntil([&] { return !table.redrawn.empty(); }, 1)) << name;
        EXPECT_TRUE(table.queue.CaughtUp()) << name;
        AwaitOwnTurn();
        EXPECT_EQ(table.redrawn.size(), 1u) << name;
    }
    EXPECT_GE(table.drifts, 3);
}

TEST_F(QueueTest, AnimatesTheDealAfterAHandThatItMissed) {
    AwaitOwnTurn();
    {
        // While the state's signals are blocked, the queue hears nothing of these turns. The
        // blocker ends with its scope, before the queue is told by hand.
        const QSignalBlocker unheard(state);
        while (state.match->H() == 0) Rush(1);
    }
    table.animated.clear();
    table.queue.OnMatchUpdated(false);
    ASSERT_EQ(table.animated.size(), 1u);
    EXPECT_EQ(table.animated[0].state->ActionName(), "deal");
    EXPECT_TRUE(table.queue.CaughtUp());
}

TEST_F(QueueTest, AStoppedQueueGivesTheScoreboardItsWayBack) {
    ASSERT_TRUE(world.time.WaitUntil(
        [&] {
            if (table.GetAllowed()) screen.logic.Play();
            return sam.Sees("Scores");
        },
        600));
    EXPECT_FALSE(sam.Sees("Scores/back"));
    table.queue.ResetQueue(true);
    sam.Tap("Scores/back");
    EXPECT_EQ(screen.TopPanel(), "HUD");
}

}  // namespace
}  // namespace tavlo
