#include "platform/engine/window_clock.h"

#include <QEvent>
#include <QScreen>

namespace tavlo {
namespace {

// A driver that does not wait for the display would otherwise draw frames that nobody sees.
constexpr double leastShareOfRefresh = 0.75;

}  // namespace

WindowClock::WindowClock(QWindow& window) : window(window) { window.installEventFilter(this); }

void WindowClock::Reschedule() {
    SystemClock::Reschedule();
    if (FrameDue() && window.isExposed()) window.requestUpdate();
}

bool WindowClock::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && FrameDue() && DisplayIsReady()) RunFrame();
    return false;
}

bool WindowClock::DisplayIsReady() const {
    const Duration sinceRequest = Now() - (*FrameDue() - frameInterval);
    return ToSeconds(sinceRequest) * window.screen()->refreshRate() >= leastShareOfRefresh;
}

}  // namespace tavlo
