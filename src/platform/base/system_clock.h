#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "platform/base/clock.h"

namespace tavlo {

// Real time, on Qt's event loop.
class SystemClock : public Clock {
public:
    SystemClock();

    Duration Now() const override;
    Instant UtcNow() const override;

protected:
    void Reschedule() override;

private:
    QElapsedTimer elapsed;
    QTimer wakeUp;
};

}  // namespace tavlo
