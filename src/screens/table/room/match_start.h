/*
 * Holds what the start button and its countdown show, all of it recomputed together by Update.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/texts/text.h"
#include "platform/base/routine.h"

namespace tavlo {

struct ScreenContext;

// The start button, and at a tournament table the countdown to it.
class MatchStart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(bool offered MEMBER offered NOTIFY changed)
    Q_PROPERTY(bool countingDown MEMBER countingDown NOTIFY changed)
    Q_PROPERTY(tavlo::Text countdown MEMBER countdown NOTIFY changed)

public:
    explicit MatchStart(const ScreenContext& context);

    void Update();
    Q_INVOKABLE void StartMatch();

signals:
    void changed();

private:
    // When true, the room and the match both exist, so Update may read the deadline without
    // another check.
    bool TournamentGathers() const;
    void CountDown(std::chrono::milliseconds left);

    const ScreenContext& context;
    bool offered = false;
    bool countingDown = false;
    // Keeps its last text when the countdown ends; countingDown tells whether it still applies.
    Text countdown;
    Routines routines;
};

}  // namespace tavlo
