#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include "platform/base/routine.h"
#include "platform/engine/node.h"

namespace tavlo {

// Moves one screen between its panels, which it finds by name under the canvas.
class Navigator : public QObject {
    Q_OBJECT

public:
    // The stack starts with `home`: "Main" or "HUD". Its panel is shown at once if it exists by then.
    Navigator(Clock& clock, const Node& canvas, const QString& home);

    // From the bottom up.
    const QStringList& navigationStack() const { return stack; }
    QString Top() const { return stack.last(); }
    Node FindPanel(const QString& name) const;

    // The stack changes at once and the panels a moment later. With `im` they skip their transitions.
    void Push(const QString& newPanel, bool resetStack = false, bool im = false);
    // Does nothing at the bottom of the stack.
    void Pop();

    // For dialogs, which show over the current panel and leave the stack alone.
    void ShowPanel(const QString& panelName, bool im = false);
    void HidePanel(const QString& panelName);

signals:
    void TopChanged(const QString& top);

private:
    void Navigate(const QString& from, const QString& to, bool im);
    void FinishSwitch();

    Node canvas;
    QStringList stack;
    std::function<void()> pendingSwitch;
    RoutineHandle switching;
    QHash<QString, RoutineHandle> hiding;
    Routines routines;
};

}  // namespace tavlo
