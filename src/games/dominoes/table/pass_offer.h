#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "platform/base/routine.h"

namespace tavlo {
class GraphicsController;
}

namespace tavlo::dominoes {

// For a few seconds, the player who is to open a later hand of a four-player match may leave that to the partner.
class PassOffer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown MEMBER shown NOTIFY changed)
    Q_PROPERTY(double fill MEMBER fill NOTIFY changed)

public:
    explicit PassOffer(const GraphicsController& table) : table(table) {}

    // Shows it ahead of its countdown, if it applies.
    void Show() { Display(Applies(), fill); }
    void Hide() { Display(false, fill); }
    // `delay` is how long the display took to reach the turn.
    Routine CountDown(double delay);
    // The next turn may bring a new offer.
    void EndTurn();

    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Decline();

signals:
    void changed();

private:
    bool Applies() const;
    void Display(bool show, double timeLeft);

    const GraphicsController& table;
    bool shown = false;
    double fill = 1;
    bool answered = false;
};

}  // namespace tavlo::dominoes
