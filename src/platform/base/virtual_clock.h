#pragma once

#include "platform/base/clock.h"

namespace tavlo {

// Time that passes only when told to, jumping from one due task to the next. For tests and simulations.
class VirtualClock : public Clock {
public:
    static constexpr Instant defaultStart =
        std::chrono::sys_days(std::chrono::year(2025) / 6 / 11) + std::chrono::hours(12);

    explicit VirtualClock(Instant start = defaultStart) : start(start) {}

    Duration Now() const override { return now; }
    Instant UtcNow() const override { return start + std::chrono::floor<std::chrono::milliseconds>(now); }

    // Advancing by zero runs what has been posted.
    void Advance(Duration span);
    // Advances until the condition holds; false when it still does not after `limit`.
    bool AdvanceUntil(const std::function<bool()>& condition, Duration limit = std::chrono::minutes(1));
    bool Idle() const { return !NextDue(); }
    // How many frames have run, for whoever measures them.
    std::uint64_t FramesRun() const { return framesRun; }

private:
    Instant start;
    Duration now{};
    std::uint64_t framesRun = 0;
};

}  // namespace tavlo
