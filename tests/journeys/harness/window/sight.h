#pragma once

#include <QQuickItem>

#include <optional>
#include <vector>

// What a player can see and reach of a window's items.
namespace tavlo::sight {

std::vector<QQuickItem*> FindVisible(QQuickItem* root, const QString& path);

QStringList VisibleTexts(QQuickItem* item);

// A pixel of the window at which a press goes to the item, as near to its centre as there is one.
std::optional<QPointF> PressPoint(QQuickItem* item);

}  // namespace tavlo::sight
