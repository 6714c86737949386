#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/clock.h"

namespace tavlo {

class RoutineRun;

// A step-by-step activity, written as a coroutine. Hand it to Routines::Start, or co_await it from another routine.
// Take parameters by value: references and lambda captures do not survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // An awaited routine is part of its caller: it stops with it, and its exceptions reach it.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Names a started routine. An empty or stale handle is harmless. co_await waits until the routine ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool Running() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !Running(); }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}

private:
    friend class Routines;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    std::weak_ptr<RoutineRun> run;
};

// What a routine waits for. Each yields the seconds that the latest frame stands for.
class [[nodiscard]] Wait {
public:
    enum class For { Time, NextFrame, EndOfFrame };

    explicit Wait(For what, Duration time = {}) : what(what), time(time) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiting);
    double await_resume() const { return clock->FrameTime(); }

private:
    For what;
    Duration time;
    const Clock* clock = nullptr;
};

inline Wait NextFrame() { return Wait(Wait::For::NextFrame); }
inline Wait EndOfFrame() { return Wait(Wait::For::EndOfFrame); }
inline Wait FixedStep() { return Wait(Wait::For::Time, Clock::fixedStep); }
inline Wait WaitSeconds(double seconds) { return seconds > 0 ? Wait(Wait::For::Time, Seconds(seconds)) : NextFrame(); }

// The routines of one object, which die with it. Declare it as the last member, so that it is the first to go.
class Routines {
public:
    explicit Routines(Clock& clock) : clock(clock) {}
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;
    ~Routines() { StopAll(); }

    // Runs the routine at once, up to its first wait. An exception ends it and is logged.
    RoutineHandle Start(Routine routine);
    // Runs the action once, after the delay.
    RoutineHandle Invoke(std::function<void()> action, double seconds);
    void StopAll();

private:
    Clock& clock;
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace tavlo
