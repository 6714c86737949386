#pragma once

#include <QString>

#include <functional>

#include "platform/base/routine.h"
#include "platform/engine/node.h"

namespace tavlo {

// How a counted number is written.
struct NumberStyle {
    QString prefix;
    QString suffix;
    // "12,345" rather than "12345".
    bool grouped = false;
};

// Counts from start to end, handing over the text of each frame. A presenter stores it in a property.
Routine NumberAnimation(std::function<void(const QString&)> show, qint64 start, qint64 end, double seconds,
                        NumberStyle style = {});
// The same into a label of the table.
Routine NumberAnimation(Node label, qint64 start, qint64 end, double seconds, NumberStyle style = {});

// Grows a bar between two shares of its full width.
inline constexpr double fullBarWidth = 945;
Routine FillAnimationSize(Node bar, double start, double end, double seconds);
// The same for the `value` of a ProgressBar.
Routine FillAnimationSlice(Node bar, double start, double end, double seconds);

// Shows the node and takes its opacity to the target; with `disable` it is hidden at the end.
Routine Fade(Node node, double target, double seconds, bool disable);
// Fades a whole tree, whose controls work only while it is fully opaque.
Routine FadeRecursive(Node root, double seconds, double start, double end);
void SetOpacityRecursive(const Node& root, double opacity);

// Sets the alpha of the node's `color` and keeps the rest.
void SetImageAlpha(const Node& image, double alpha);

}  // namespace tavlo
