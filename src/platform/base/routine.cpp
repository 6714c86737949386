/*
 * Drives coroutines from the clock. Start wraps a Routine in a RoutineRun, which resumes it until
 * it waits; the wait hands the clock a task that resumes the suspended frame. An awaited routine
 * joins its caller's run and passes control back when it ends. Ending and stopping both lead to
 * Finish, which wakes the waiters and destroys the coroutine.
 */
#include "platform/base/routine.h"

#include "platform/base/log.h"

namespace tavlo {

// One started routine with everything that it awaits in turn.
class RoutineRun : public QObject, public std::enable_shared_from_this<RoutineRun> {
public:
    RoutineRun(Clock& clock, Routine routine) : clock(clock), root(std::move(routine)) {
        root->frame.promise().run = this;
    }

    bool Running() const { return !stopped; }
    void Begin() { Resume(root->frame); }

    void Stop() {
        stopped = true;
        // A frame cannot be destroyed while it executes, so Resume finishes the job once control
        // returns.
        if (!executing) Finish();
    }

    Clock::Task Resumer(Routine::Frame frame) {
        // Holds a bare pointer, so the clock must get this run as the task's owner, which drops
        // the task with the run.
        return [this, frame] { Resume(frame); };
    }

    Clock& clock;
    Clock::TimerId timer;
    std::vector<std::pair<QPointer<RoutineRun>, Routine::Frame>> waiters;

private:
    void Resume(Routine::Frame frame) {
        if (stopped) return;
        const auto self = shared_from_this();  // The routine may destroy its owner.
        executing = true;
        frame.resume();
        executing = false;
        if (root->frame.done()) ReportError();
        if (stopped || root->frame.done()) Stop();
    }

    void ReportError() const {
        try {
            // Rethrows what the routine stored, if anything, just to log it.
            root->await_resume();
        } catch (const std::exception& error) {
            qCWarning(logTavlo) << "A routine failed:" << error.what();
        }
    }

    void Finish() {
        if (!root) return;
        clock.Cancel(timer);
        for (const auto& [waiter, frame] : std::exchange(waiters, {})) {
            // Posted rather than resumed here, so that waiters do not run inside Stop.
            if (waiter) clock.Post(waiter, waiter->Resumer(frame));
        }
        // The destructors of its locals may stop it again, so it is taken out before it is destroyed.
        const Routine finished = std::move(*root);
        root.reset();
    }

    std::optional<Routine> root;
    bool executing = false;
    bool stopped = false;
};

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    // In a stopped run the caller stays suspended and control falls back to Resume.
    if (promise.caller && promise.run->Running()) return promise.caller;
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    // After a stop, the awaited routine never begins.
    if (frame.promise().run->Running()) return frame;
    return std::noop_coroutine();
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

bool RoutineHandle::Running() const {
    const auto held = run.lock();
    return held && held->Running();
}

void RoutineHandle::Stop() const {
    if (const auto held = run.lock()) held->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame waiting) const {
    // The lock succeeds because await_ready has just found the run alive.
    run.lock()->waiters.emplace_back(waiting.promise().run, waiting);
}

void Wait::await_suspend(Routine::Frame waiting) {
    RoutineRun& run = *waiting.promise().run;
    clock = &run.clock;
    switch (what) {
        // Only a timed wait leaves something to cancel; a late frame task finds the run stopped.
        case For::Time: run.timer = run.clock.After(time, &run, run.Resumer(waiting)); break;
        case For::NextFrame: run.clock.OnNextFrame(&run, run.Resumer(waiting)); break;
        case For::EndOfFrame: run.clock.OnEndOfFrame(&run, run.Resumer(waiting)); break;
    }
}

namespace {

Routine Delayed(std::function<void()> action, double seconds) {
    // The action is a by-value parameter, so it lives in the coroutine frame through the wait.
    co_await WaitSeconds(seconds);
    action();
}

}  // namespace

RoutineHandle Routines::Start(Routine routine) {
    // Ended runs stay in the list until the next Start.
    std::erase_if(runs, [](const auto& run) { return !run->Running(); });
    const auto run = std::make_shared<RoutineRun>(clock, std::move(routine));
    runs.push_back(run);
    run->Begin();
    return RoutineHandle(run);
}

RoutineHandle Routines::Invoke(std::function<void()> action, double seconds) {
    return Start(Delayed(std::move(action), seconds));
}

void Routines::StopAll() {
    // The list is emptied first, since stopping a routine may run code that comes back here.
    for (const auto& run : std::exchange(runs, {})) run->Stop();
}

}  // namespace tavlo
