#pragma once

#include <QVariantAnimation>

#include <vector>

#include "platform/base/virtual_clock.h"
#include "platform/engine/clock_animation_driver.h"

namespace tavlo {

class TestWindow;

// The time of a test with windows. Routines, QML animations and timers, layouts and Qt's posted events all move on
// together, frame by frame, and nothing is drawn. Only one may exist at a time.
class VirtualTime {
public:
    static constexpr double defaultLimit = 60;

    explicit VirtualTime(Instant start = VirtualClock::defaultStart);
    ~VirtualTime();

    void Wait(double seconds);
    // False when the condition still does not hold after `limit` seconds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limit = defaultLimit);
    // Runs what is due now and brings the layouts up to date, letting no time pass.
    void Flush();
    // For hours and days: every timer of the clock runs, but QML animations leap to the end.
    void Skip(Duration span);

    VirtualClock clock;
    // Whether time waits for the pictures that decode beside the game. A measure of the game's own pace lets them go
    // on beside it, as the game does.
    bool awaitsPictures = true;

private:
    friend class TestWindow;

    void Deliver();

    ClockAnimationDriver driver{clock};
    // Qt goes over to a real timer when only pauses and QML Timers are left, so this one never ends.
    QVariantAnimation endless;
    std::vector<TestWindow*> windows;
};

}  // namespace tavlo
