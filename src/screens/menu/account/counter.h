#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "platform/base/routine.h"

namespace tavlo {

// A number that counts up or down to each new value, from 0 at first.
class Counter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page owns its counters")
    Q_PROPERTY(int shown READ Shown NOTIFY changed)

public:
    Counter(Clock& clock, double seconds) : seconds(seconds), routines(clock) {}

    void CountTo(int value);
    int Shown() const { return shown; }

signals:
    void changed();

private:
    double seconds;
    int shown = 0;
    int target = 0;
    Routines routines;
};

}  // namespace tavlo
