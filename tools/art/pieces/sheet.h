#pragma once

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace tavlo::art {

namespace ink {
inline constexpr QColor paper(0xFF, 0xFB, 0xF2);
inline constexpr QColor red(0xC8, 0x31, 0x2F);
inline constexpr QColor black(0x1B, 0x24, 0x30);
inline constexpr QColor jokerGreen(0x40, 0x80, 0x40);
inline constexpr QColor wine(0x8E, 0x2B, 0x35);
inline constexpr QColor brass(0xE8, 0xB5, 0x4D);
inline constexpr QColor brassShade(0x9A, 0x6F, 0x1C);
inline constexpr QColor blue(0x2A, 0x56, 0x7E);
inline constexpr QColor feltCentre(0x1F, 0x7A, 0x5C);
inline constexpr QColor feltEdge(0x08, 0x2A, 0x26);
}  // namespace ink

// Writes what `draw` paints as an SVG file. Throws when it cannot.
void SaveSvg(const QString& path, QSize size, const std::function<void(QPainter&)>& draw);

// Text as outlines, so that a picture needs no font: centred on the origin and two units tall.
QPainterPath Lettering(const QString& text, const QString& family);

QPainterPath Rounded(const QRectF& box, double radius);
void Outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line, double thickness);
// A soft shadow all round a rounded box, a little heavier below.
void Shadow(QPainter& p, const QRectF& box, double radius);

}  // namespace tavlo::art
