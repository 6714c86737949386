#pragma once

#include <QAnimationDriver>

#include "platform/base/clock.h"

namespace tavlo {

// While it lives, every QML animation of the thread steps in the clock's frames, together with the routines.
class ClockAnimationDriver : public QAnimationDriver {
public:
    explicit ClockAnimationDriver(Clock& clock);
    ~ClockAnimationDriver() override;

    qint64 elapsed() const override;

protected:
    void start() override;

private:
    void RequestStep();

    Clock& clock;
    Duration startedAt{};
    bool stepRequested = false;
};

}  // namespace tavlo
