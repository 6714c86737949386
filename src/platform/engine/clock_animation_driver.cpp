/*
 * Steps Qt's animations from the clock's frames: the frame callback advances them and books the
 * next one, until the driver stops or is suspended.
 */
#include "platform/engine/clock_animation_driver.h"

namespace tavlo {

ClockAnimationDriver::ClockAnimationDriver(Clock& clock) : clock(clock) { install(); }

ClockAnimationDriver::~ClockAnimationDriver() { uninstall(); }

qint64 ClockAnimationDriver::elapsed() const {
    return std::chrono::floor<std::chrono::milliseconds>(clock.Now() - startedAt).count();
}

void ClockAnimationDriver::SetSuspended(bool value) {
    suspended = value;
    RequestStep();
}

void ClockAnimationDriver::start() {
    startedAt = clock.Now();
    QAnimationDriver::start();
    RequestStep();
}

void ClockAnimationDriver::RequestStep() {
    // The flag stays set until the callback runs, so asking twice within a frame, from start and
    // SetSuspended, books one step.
    if (suspended || std::exchange(stepRequested, true)) return;
    clock.OnNextFrame(this, [this] {
        stepRequested = false;
        if (!isRunning()) return;
        advance();
        RequestStep();
    });
}

}  // namespace tavlo
