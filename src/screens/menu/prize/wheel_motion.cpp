/*
 * Turns a prize wheel with a coroutine that moves and slows it on each fixed step, then reports
 * the sector under the pointer. SpinWheel sets the speeds and starts the coroutine; Reset has to
 * come before the next spin, because gotPrize stays set and would keep the next stop silent.
 */
#include "screens/menu/prize/wheel_motion.h"

#include <cmath>

#include "platform/base/random.h"

namespace tavlo {
namespace {

// The motion is given per sixtieth of a second.
constexpr double stepsPerSecond = 60;

}  // namespace

WheelMotion::WheelMotion(Clock& clock, Random& random) : random(random), routines(clock) {}

int WheelMotion::SectorAt(double degrees) {
    // The second fmod lifts negative angles into range: -45 becomes -15, then 345, which is sector
    // 5.
    const double turned = std::fmod(std::fmod(degrees + 30, 360) + 360, 360);
    return std::min(static_cast<int>(turned / 60), sectorCount - 1);
}

void WheelMotion::Reset() {
    routines.StopAll();
    angle = genSpeed = 0;
    isSpinning = startedRotation = gotPrize = false;
    emit turned();
}

void WheelMotion::SpinWheel() {
    if (isSpinning) return;
    startedRotation = true;
    genSpeed = random.Between(4, 5);
    subSpeed = random.Between(0.01, 0.015);
    isSpinning = true;
    routines.Start(Turn());
}

Routine WheelMotion::Turn() {
    const double steps = ToSeconds(Clock::fixedStep) * stepsPerSecond;
    while (isSpinning) {
        co_await FixedStep();
        angle = std::fmod(angle + genSpeed * steps, 360);
        genSpeed -= subSpeed * steps;
        emit turned();
        if (genSpeed > 0) continue;
        isSpinning = false;
        genSpeed = 0;
        if (startedRotation && !gotPrize) FinalizePrize();
    }
}

void WheelMotion::FinalizePrize() {
    startedRotation = false;
    gotPrize = true;
    emit Stopped(SectorAt(angle));
}

}  // namespace tavlo
