/*
 * Keeps timers and frame tasks and runs them when a subclass calls RunDue. Due timers go first,
 * then the frame if one is due, and Reschedule lets the subclass plan its next wake-up from
 * NextDue.
 */
#include "platform/base/clock.h"

#include <QScopedValueRollback>

#include <algorithm>

#include "platform/base/log.h"

namespace tavlo {
namespace {

// After a stall, motion goes on from where it was rather than jumping to its end.
constexpr Duration longestFrame = Seconds(1.0 / 3);

}  // namespace

void Clock::OwnedTask::Run() const {
    if (!owner) return;
    try {
        task();
    } catch (const std::exception& error) {
        // Logging here lets the remaining due tasks run.
        qCWarning(logTavlo) << "A scheduled task failed:" << error.what();
    }
}

Clock::TimerId Clock::After(Duration delay, const QObject* owner, Task task) {
    // The map sorts by due time, then by this count, which also keeps ids unique.
    const TimerId id{Now() + std::max(delay, Duration::zero()), ++timersSet};
    const auto timer = timers.emplace(id, OwnedTask{owner, std::move(task)}).first;
    // Only a new earliest timer can move the wake-up.
    if (timer == timers.begin()) Reschedule();
    return id;
}

void Clock::Cancel(TimerId timer) { timers.erase(timer); }

void Clock::OnNextFrame(const QObject* owner, Task task) {
    nextFrame.push_back({owner, std::move(task)});
    RequestFrame();
}

void Clock::OnEndOfFrame(const QObject* owner, Task task) {
    endOfFrame.push_back({owner, std::move(task)});
    if (!inFrame) RequestFrame();
}

void Clock::RequestFrame() {
    if (frameDue) return;
    frameDue = Now() + frameInterval;
    Reschedule();
}

std::optional<Duration> Clock::NextDue() const {
    if (timers.empty()) return frameDue;
    const Duration timerDue = timers.begin()->first.first;
    return frameDue ? std::min(timerDue, *frameDue) : timerDue;
}

// A timer leaves the map before its task runs, so the task may set or cancel timers.
void Clock::RunDue() {
    // Timers set meanwhile wait for the next round, so that a chain of posts cannot starve input.
    const TimerId last{Now(), timersSet};
    while (!timers.empty() && timers.begin()->first <= last) timers.extract(timers.begin()).mapped().Run();
    if (frameDue && *frameDue <= Now()) RunFrame();
    Reschedule();
}

void Clock::RunFrame() {
    if (!frameDue || inFrame) return;
    const QScopedValueRollback running(inFrame, true);
    // Recovers the moment of the request: asked at 100,000 µs and run at 120,000, the frame stands
    // for 20,000.
    const Duration requested = *std::exchange(frameDue, std::nullopt) - frameInterval;
    frameTime = std::min(Now() - requested, longestFrame);
    for (const OwnedTask& task : std::exchange(nextFrame, {})) task.Run();
    // Tasks added by these tasks still belong to this frame.
    while (!endOfFrame.empty()) {
        for (const OwnedTask& task : std::exchange(endOfFrame, {})) task.Run();
    }
}

}  // namespace tavlo
