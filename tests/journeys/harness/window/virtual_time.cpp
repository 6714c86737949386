#include "journeys/harness/window/virtual_time.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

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
// A picture that decodes on a thread of its own would still end at a moment of the wall clock, so time stands still
// until it has, as if it had taken none.
void VirtualTime::Deliver() {
    for (;;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (TestWindow* window : windows) window->Polish();
        if (!awaitsPictures || std::ranges::none_of(windows, &TestWindow::Decoding)) return;
        QThread::yieldCurrentThread();
    }
}

}  // namespace tavlo
