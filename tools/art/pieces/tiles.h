#pragma once

#include <QSize>

class QPainter;

namespace tavlo::art {

inline constexpr QSize tileSize(140, 280);
inline constexpr int mostPips = 6;

// A tile standing upright.
void DrawTile(QPainter& p, int topPips, int bottomPips);
void DrawTileBack(QPainter& p);

}  // namespace tavlo::art
