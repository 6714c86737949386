#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/base/instant.h"

namespace tavlo {

// The source of all time: what time it is, timers and frames. Every task has an owner and is dropped with it.
// A frame runs only when something has asked for one, so an idle program does not tick.
class Clock {
public:
    using Task = std::function<void()>;
    // Names a timer for Cancel. A default or spent one is harmless.
    using TimerId = std::pair<Duration, std::uint64_t>;

    static constexpr Duration frameInterval{16'667};
    static constexpr Duration fixedStep{20'000};

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    // Time since the clock was made. It never steps back.
    virtual Duration Now() const = 0;
    virtual Instant UtcNow() const = 0;

    // Timers that are due together run in the order in which they were set.
    TimerId After(Duration delay, const QObject* owner, Task task);
    void Cancel(TimerId timer);
    // Runs the task from the event loop, as soon as possible.
    void Post(const QObject* owner, Task task) { After(Duration::zero(), owner, std::move(task)); }

    void OnNextFrame(const QObject* owner, Task task);
    // Runs after the tasks of the frame in progress, else of the next one.
    void OnEndOfFrame(const QObject* owner, Task task);
    // Seconds that the latest frame stands for.
    double FrameTime() const { return ToSeconds(frameTime); }

protected:
    // When RunDue next has work; nothing while idle.
    std::optional<Duration> NextDue() const;
    std::optional<Duration> FrameDue() const { return frameDue; }
    void RunDue();
    void RunFrame();
    // NextDue may have moved.
    virtual void Reschedule() {}

private:
    struct OwnedTask {
        QPointer<const QObject> owner;
        Task task;

        void Run() const;
    };

    void RequestFrame();

    std::map<TimerId, OwnedTask> timers;
    std::uint64_t timersSet = 0;
    std::vector<OwnedTask> nextFrame;
    std::vector<OwnedTask> endOfFrame;
    std::optional<Duration> frameDue;
    Duration frameTime = frameInterval;
    bool inFrame = false;
};

}  // namespace tavlo
