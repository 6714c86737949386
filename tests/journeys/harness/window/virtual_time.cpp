#include "journeys/harness/window/virtual_time.h"

#include <QCoreApplication>

#include "journeys/harness/window/test_window.h"

namespace tavlo {

VirtualTime::VirtualTime(Instant start) : clock(start) {
    endless.setStartValue(0);
    endless.setEndValue(0);
    endless.setLoopCount(-1);
    endless.start();
    Deliver();
}

VirtualTime::~VirtualTime() {
    endless.stop();
    Deliver();
}

void VirtualTime::Wait(double seconds) {
    (void)WaitUntil([] { return false; }, seconds);
}

bool VirtualTime::WaitUntil(const std::function<bool()>& condition, double limit) {
    return clock.AdvanceUntil(
        [&] {
            Deliver();
            return condition();
        },
        Seconds(limit));
}

void VirtualTime::Flush() { Wait(0); }

void VirtualTime::Skip(Duration span) {
    driver.SetSuspended(true);
    Wait(ToSeconds(span));
    driver.SetSuspended(false);
    Wait(ToSeconds(Clock::frameInterval));
}

// Real timers never fire, since only posted events are delivered: a test runs the same however slow the machine.
void VirtualTime::Deliver() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (TestWindow* window : windows) window->Polish();
}

}  // namespace tavlo
