/*
 * Checks when routines start, wait, stop and clean up, on a virtual clock. Each routine writes
 * marks into one string as it runs, and a "." when its locals are destroyed, so a single
 * comparison shows both the order of events and that nothing was left behind.
 */
#include "platform/base/routine.h"

#include <gtest/gtest.h>

#include "platform/base/virtual_clock.h"

namespace tavlo {
namespace {

using namespace std::chrono_literals;

class RoutineTest : public testing::Test {
protected:
    // Notes a mark each second, and "." as its locals go. The heap is there for the sanitizers to watch.
    Routine Tick(char mark, int times, std::function<void()> afterMark = {}) {
        // The deleter writes the ".", so it appears whether the routine ends, is stopped or dies
        // with its owner.
        const std::shared_ptr<char> held(new char(mark), [this](const char* gone) {
            notes += '.';
            delete gone;
        });
        for (int i = 0; i < times; ++i) {
            notes += *held;
            if (afterMark) afterMark();
            co_await WaitSeconds(1);
        }
    }

    template <typename Awaited>
    Routine After(Awaited awaited, char mark) {
        co_await awaited;
        // Reached only if the awaited thing comes to its end and this routine is still alive.
        notes += mark;
    }

    VirtualClock clock;
    std::string notes;
    // Declared last and so destroyed first, while the clock and the notes that its routines use
    // still exist.
    std::unique_ptr<Routines> routines = std::make_unique<Routines>(clock);
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndLeavesTheClockIdle) {
    const RoutineHandle handle = routines->Start(After(Tick('a', 2), '!'));
    EXPECT_EQ(notes, "a");
    clock.Advance(1999ms);
    EXPECT_TRUE(handle.Running());
    clock.Advance(1ms);
    // Marks fall at 0 and 1 second. The wait after the second one ends at 2 seconds, where Tick's
    // locals go before its caller continues.
    EXPECT_EQ(notes, "aa.!");
    EXPECT_FALSE(handle.Running());
    EXPECT_TRUE(clock.Idle());
}

TEST_F(RoutineTest, StoppingTakesTheAwaitedRoutineWithItAndAStaleHandleIsHarmless) {
    const RoutineHandle handle = routines->Start(After(Tick('a', 5), '!'));
    handle.Stop();
    EXPECT_EQ(notes, "a.");
    EXPECT_TRUE(clock.Idle());

    routines->Start(Tick('b', 2));
    // The old handle must not stop the routine started since, and an empty handle does nothing.
    handle.Stop();
    RoutineHandle().Stop();
    clock.Advance(5s);
    EXPECT_EQ(notes, "a.bb.");
}

TEST_F(RoutineTest, MayStopItself) {
    RoutineHandle handle;
    // The first call comes while Start is still running, before the handle is assigned, so it
    // stops nothing. The second, a second later, stops the routine from within.
    handle = routines->Start(After(Tick('a', 5, [&] { handle.Stop(); }), '!'));
    clock.Advance(10s);
    EXPECT_EQ(notes, "aa.");
}

TEST_F(RoutineTest, DiesWithItsOwnerAtAnyKindOfWait) {
    routines->Start(Tick('a', 5));
    routines->Start(After(NextFrame(), 'n'));
    routines->Start(After(EndOfFrame(), 'e'));
    routines->Invoke([&] { notes += 'i'; }, 0.5);
    routines.reset();
    clock.Advance(10s);
    // Only Tick had started to write; the three others were waiting, and their marks never come.
    EXPECT_EQ(notes, "a.");
}

TEST_F(RoutineTest, MayDestroyItsOwnOwner) {
    routines->Start(Tick('a', 5, [&] {
        // On the first mark the length is 1 and nothing happens. A second later the notes are
        // "aba", the owner is destroyed from inside the routine, and both routines drop their
        // locals.
        if (notes.size() > 1) routines.reset();
    }));
    routines->Start(Tick('b', 5));
    clock.Advance(10s);
    EXPECT_EQ(notes, "aba..");
}

TEST_F(RoutineTest, WhoeverWaitsForAnotherGoesOnWhenItEndsOrIsStopped) {
    const RoutineHandle ending = routines->Start(Tick('a', 1));
    const RoutineHandle stopped = routines->Start(Tick('b', 1));
    routines->Start(After(ending, 'A'));
    routines->Start(After(stopped, 'B'));
    routines->Start(After(stopped, 'X')).Stop();
    stopped.Stop();
    clock.Advance(5s);
    // Stopping 'b' gives ".B" at once, and 'a' ending after a second gives ".A". The waiter 'X'
    // was itself stopped and stays silent.
    EXPECT_EQ(notes, "ab.B.A");
}

TEST_F(RoutineTest, AWaitOfNoTimeIsTheNextFrameAndTheFramesEndComesLast) {
    routines->Start(After(FixedStep(), 'f'));
    routines->Start(After(EndOfFrame(), 'e'));
    routines->Invoke([&] { notes += '0'; }, 0);
    // Advancing by nothing runs no frame, so even a wait of zero is still pending.
    clock.Advance(0s);
    EXPECT_EQ(notes, "");
    clock.Advance(Clock::fixedStep);
    // 'f' is noted last though it was started first.
    EXPECT_EQ(notes, "0ef");
}

TEST_F(RoutineTest, AnExceptionEndsItsRoutineAndItsCallerButNoOther) {
    // Thrown after the first mark, inside Start, and it must not escape from there. Tick's locals
    // still go, but '!' is never written.
    const RoutineHandle failed = routines->Start(After(Tick('a', 5, [] { throw std::runtime_error("bad"); }), '!'));
    routines->Start(Tick('b', 2));
    clock.Advance(5s);
    EXPECT_FALSE(failed.Running());
    EXPECT_EQ(notes, "a.bb.");
}

}  // namespace
}  // namespace tavlo
