#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "platform/base/routine.h"

namespace tavlo {

// A few numbers on the table, which either jump or count to their new values.
class Counters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<int> values MEMBER values NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER shown NOTIFY changed)

public:
    Counters(Clock& clock, int count) : values(count, 0), routines(clock) {}

    void Set(const QList<int>& numbers);
    void CountTo(const QList<int>& numbers);
    void SetShown(bool show);

signals:
    void changed();
    void tapped();

private:
    QList<int> values;
    bool shown = false;
    Routines routines;
};

}  // namespace tavlo
