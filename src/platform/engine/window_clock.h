#pragma once

#include <QWindow>

#include "platform/base/system_clock.h"

namespace tavlo {

// Real time whose frames run just before the window draws, so that motion keeps step with the display. While the
// window does not draw (it is minimised, say) they go on by timer.
class WindowClock : public QObject, public SystemClock {
public:
    explicit WindowClock(QWindow& window);

protected:
    void Reschedule() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DisplayIsReady() const;

    QWindow& window;
};

}  // namespace tavlo
