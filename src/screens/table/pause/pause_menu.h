#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace tavlo {

struct ScreenContext;

// The panel "Pause", and the ways of leaving the table.
class PauseMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")

public:
    explicit PauseMenu(const ScreenContext& context);

    Q_INVOKABLE void Pause();
    Q_INVOKABLE void Resume();
    // An offline table deals a new match.
    Q_INVOKABLE void Restart();
    Q_INVOKABLE void Quit();

signals:
    void LeftRoom();

private:
    void RestoreMusic();

    const ScreenContext& context;
    bool musicLowered = false;
};

}  // namespace tavlo
