/*
 * Checks how the clocks run timers, posts and frames. The virtual clock moves only when Advance is
 * called, so its tests schedule work, advance and then look at what ran. The system clock is tried
 * in a real event loop, whose exit code tells which callback came first.
 */
#include <gtest/gtest.h>

#include <QEventLoop>

#include "platform/base/system_clock.h"
#include "platform/base/virtual_clock.h"

namespace tavlo {
namespace {

using namespace std::chrono_literals;

TEST(ClockTest, TimersRunInOrderUnlessCancelledOrOrphaned) {
    VirtualClock clock;
    const QObject owner;
    std::string notes;
    const auto note = [&](char mark) { return [&notes, mark] { notes += mark; }; };

    // Scheduled first but due last, while 'a' and 'b' are due together and keep the order in which
    // they were asked for.
    clock.After(2s, &owner, note('c'));
    clock.After(1s, &owner, note('a'));
    clock.After(1s, &owner, note('b'));
    clock.Cancel(clock.After(1s, &owner, note('x')));
    {
        const QObject gone;
        // Its owner is gone before the timer is due, so 'y' must not be noted.
        clock.After(1s, &gone, note('y'));
    }
    clock.Advance(1h);

    EXPECT_EQ(notes, "abc");
    // The clock goes the whole hour, though its last timer ran after two seconds.
    EXPECT_EQ(clock.UtcNow(), VirtualClock::defaultStart + 1h);
}

TEST(ClockTest, AVirtualClockCountsTheFramesThatRanAndNoTimers) {
    VirtualClock clock;
    const QObject owner;
    clock.After(1s, &owner, [] {});
    clock.Advance(2s);
    EXPECT_EQ(clock.FramesRun(), 0);

    // Two that ask for the next frame share it; one asked for inside a frame is another.
    int tasks = 0;
    clock.OnNextFrame(&owner, [&] {
        ++tasks;
        clock.OnNextFrame(&owner, [&] { ++tasks; });
    });
    clock.OnNextFrame(&owner, [&] { ++tasks; });
    clock.Advance(1s);
    // The first frame runs two tasks and the second runs the one asked for inside it: three tasks
    // in two frames.
    EXPECT_EQ(tasks, 3);
    EXPECT_EQ(clock.FramesRun(), 2);
}

TEST(ClockTest, TheSystemClockWakesForPostsAndFrames) {
    SystemClock clock;
    QEventLoop loop;
    // Fails the test if it fires. A year is 31,536,000,000 milliseconds, more than a 32-bit int
    // holds, so the wait must not be squeezed into one. The post has to wake the loop long before
    // it.
    clock.After(24h * 365, &loop, [&] { loop.exit(1); });
    clock.Post(&loop, [&] { clock.OnNextFrame(&loop, [&] { loop.exit(0); }); });
    EXPECT_EQ(loop.exec(), 0);
}

}  // namespace
}  // namespace tavlo
