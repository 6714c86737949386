#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>

#include <functional>

#include "ui/navigation/navigator.h"

namespace tavlo {

class AudioManager;

// Moves the table screen between its panels, with "HUD" at the bottom of the stack.
class TableNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")

public:
    TableNavigation(Clock& clock, const Node& canvas, AudioManager& audio);

    // A panel that is made when it is first opened; until then nothing of it exists.
    void AddPanel(const QString& panelName, std::function<void()> make) { makers.insert(panelName, std::move(make)); }

    Q_INVOKABLE void NavigateTo(const QString& destination);
    void NavigateToSilent(const QString& destination);
    // "End" and "Connection Lost" are left only through their own buttons.
    Q_INVOKABLE void NavigateBack();

    bool IsOpen(const QString& panel) const { return navigator.navigationStack().contains(panel); }

    Navigator navigator;

signals:
    // Sent just before any move that is not a silent one.
    void Leaving();

private:
    AudioManager& audio;
    // Those not made yet.
    QHash<QString, std::function<void()>> makers;
};

}  // namespace tavlo
