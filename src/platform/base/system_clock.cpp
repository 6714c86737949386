#include "platform/base/system_clock.h"

#include <algorithm>

namespace tavlo {

using namespace std::chrono;

SystemClock::SystemClock() {
    elapsed.start();
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    wakeUp.callOnTimeout([this] { RunDue(); });
}

Duration SystemClock::Now() const { return duration_cast<Duration>(nanoseconds(elapsed.nsecsElapsed())); }

Instant SystemClock::UtcNow() const { return floor<milliseconds>(system_clock::now()); }

void SystemClock::Reschedule() {
    if (const auto due = NextDue()) {
        // QTimer counts in 32 bits; a longer wait is taken a day at a time.
        wakeUp.start(std::clamp<milliseconds>(ceil<milliseconds>(*due - Now()), 0ms, days(1)));
    } else {
        wakeUp.stop();
    }
}

}  // namespace tavlo
