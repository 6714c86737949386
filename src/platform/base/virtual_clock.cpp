/*
 * Moves a clock by hand, jumping from one due moment to the next and running what is due at each,
 * until a condition holds or the span is used up.
 */
#include "platform/base/virtual_clock.h"

#include <algorithm>

namespace tavlo {

void VirtualClock::Advance(Duration span) {
    AdvanceUntil([] { return false; }, span);
}

bool VirtualClock::AdvanceUntil(const std::function<bool()>& condition, Duration limit) {
    const Duration end = now + limit;
    while (!condition()) {
        const auto due = NextDue();
        if (!due || *due > end) {
            now = end;
            return condition();
        }
        // A task can be overdue already, and time must not run backwards.
        now = std::max(now, *due);
        if (const auto frame = FrameDue(); frame && *frame <= now) ++framesRun;
        RunDue();
    }
    return true;
}

}  // namespace tavlo
