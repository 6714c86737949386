#pragma once

#include <QtQml/qqmlregistration.h>

#include "platform/base/routine.h"

namespace tavlo {

struct ScreenContext;

// The warning of a poor connection, and the way back to a room that has dropped the player.
class ConnectionWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(bool warning READ Warns NOTIFY warningChanged)

public:
    explicit ConnectionWatch(const ScreenContext& context);

    // Rejoins at once, and opens "Connection Lost" if that has not worked in a moment.
    void ShowConnectionLost();
    Q_INVOKABLE void Reconnect();

signals:
    void warningChanged();
    void StillLost();

private:
    bool Warns() const;
    void OnPingUpdated();
    void SetLagging(bool value);
    void ReportIfStillLost();

    const ScreenContext& context;
    bool lagging = false;
    RoutineHandle lagWarning;
    Routines routines;
};

}  // namespace tavlo
