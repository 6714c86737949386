#pragma once

#include <QSize>

class QPainter;

namespace tavlo::art {

inline constexpr QSize trophySize(200, 200);
inline constexpr int trophyTypes = 5;

// Types 1 to 5 in rising worth; 0 is the one not yet earned.
void DrawTrophy(QPainter& p, int type);

}  // namespace tavlo::art
