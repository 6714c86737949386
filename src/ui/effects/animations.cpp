/*
 * Builds timed routines on Tween that count numbers, fill bars and fade nodes. Their callbacks run
 * after the call has returned, so they capture nodes and values by copy.
 */
#include "ui/effects/animations.h"

#include <QColor>

#include <cmath>

#include "core/texts/text_format.h"
#include "platform/engine/motion.h"

namespace tavlo {

Routine NumberAnimation(std::function<void(const QString&)> show, qint64 start, qint64 end, double seconds,
                        NumberStyle style) {
    return Tween(seconds, [=](double progress) {
        // Each end is converted before subtracting, so a huge span cannot overflow qint64.
        const auto way = static_cast<double>(end) - static_cast<double>(start);
        // Rounds down in both directions: from 10 to 0, a quarter of the way gives floor(-2.5) =
        // -3 and shows 7. The last frame uses `end` itself, free of rounding.
        const qint64 number = progress < 1 ? start + static_cast<qint64>(std::floor(way * progress)) : end;
        show(style.prefix + (style.grouped ? Grouped(number) : QString::number(number)) + style.suffix);
    });
}

Routine NumberAnimation(Node label, qint64 start, qint64 end, double seconds, NumberStyle style) {
    // The property is chosen once, before the count starts.
    const char* property = label.Get("markup").isValid() ? "markup" : "text";
    return NumberAnimation([=](const QString& text) { label.Set(property, text); }, start, end, seconds, style);
}

Routine FillAnimationSize(Node bar, double start, double end, double seconds) {
    return Tween(seconds, [=](double progress) { bar.Set("width", std::lerp(start, end, progress) * fullBarWidth); });
}

Routine FillAnimationSlice(Node bar, double start, double end, double seconds) {
    return Tween(seconds, [=](double progress) { bar.Set("value", std::lerp(start, end, progress)); });
}

Routine Fade(Node node, double target, double seconds, bool disable) {
    node.SetActive(true);
    // Starting from the present opacity lets a fade take over from a half-finished one without a
    // jump.
    const double start = node.Opacity();
    Routine fading = Tween(seconds, [=](double progress) { node.SetOpacity(std::lerp(start, target, progress)); });
    co_await fading;
    if (disable) node.SetActive(false);
}

Routine FadeRecursive(Node root, double seconds, double start, double end) {
    return Tween(seconds, [=](double progress) { SetOpacityRecursive(root, std::lerp(start, end, progress)); });
}

void SetOpacityRecursive(const Node& root, double opacity) {
    root.SetOpacity(opacity);
    // The exact comparison works because std::lerp returns its end value exactly at progress 1.
    root.Set("enabled", opacity == 1);
}

void SetImageAlpha(const Node& image, double alpha) {
    auto color = image.Get("color").value<QColor>();
    color.setAlphaF(static_cast<float>(alpha));
    image.Set("color", color);
}

}  // namespace tavlo
