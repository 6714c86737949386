#pragma once

#include "platform/base/clock.h"

namespace tavlo {

// The clock of a machine that is set wrong: it runs with the true one, but tells another time.
class SkewedClock : public Clock {
public:
    SkewedClock(Clock& truth, std::chrono::seconds skew) : truth(truth), skew(skew) {}

    Duration Now() const override { return truth.Now(); }
    Instant UtcNow() const override { return truth.UtcNow() + skew; }

private:
    void Reschedule() override {
        truth.Cancel(wakeUp);
        if (const auto due = NextDue()) wakeUp = truth.After(*due - Now(), &owner, [this] { RunDue(); });
    }

    Clock& truth;
    const std::chrono::seconds skew;
    TimerId wakeUp;
    QObject owner;
};

}  // namespace tavlo
