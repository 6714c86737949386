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
    // A suspended driver asks for no frames. Afterwards the animations leap to where they would have been.
    void SetSuspended(bool value);

protected:
    void start() override;

private:
    void RequestStep();

    Clock& clock;
    Duration startedAt{};
    bool stepRequested = false;
    bool suspended = false;
};

}  // namespace tavlo
