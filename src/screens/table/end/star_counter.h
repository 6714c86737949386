#pragma once

#include <QtQml/qqmlregistration.h>

#include "platform/base/routine.h"

namespace tavlo {

class AudioManager;

// Counts the stars that the viewer won or lost into their total.
class StarCounter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The end menu owns it")
    Q_PROPERTY(bool shown MEMBER shown NOTIFY changed)
    Q_PROPERTY(bool gain MEMBER gain NOTIFY changed)
    Q_PROPERTY(QString total MEMBER total NOTIFY changed)
    // Markup.
    Q_PROPERTY(QString points MEMBER points NOTIFY changed)

public:
    StarCounter(Clock& clock, AudioManager& audio) : audio(audio), routines(clock) {}

    // No points, no counter.
    void Count(qint64 before, int receivedPoints);
    void Hide();

signals:
    void changed();

private:
    Routine Animate(qint64 before, int receivedPoints);
    std::function<void(const QString&)> Into(QString& field);

    AudioManager& audio;
    bool shown = false;
    bool gain = false;
    QString total;
    QString points;
    Routines routines;
};

}  // namespace tavlo
