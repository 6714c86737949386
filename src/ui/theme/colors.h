#pragma once

#include <QColor>

namespace tavlo {

// Reads "#RRGGBB" or "#RRGGBBAA". Anything else gives transparent black.
QColor ColorFromHex(const QString& text);
QColor ColorFromCSS(int red, int green, int blue);

// White for a text that is no rank's letter.
QColor GetRankColor(const QString& letter);
QColor GetRankColor(qint64 stars);

}  // namespace tavlo
