#pragma once

#include <QPainterPath>

class QPainter;

// The people on the cards.
namespace tavlo::art {

// The upper half of a court card's picture, standing on `waist`.
void DrawCourtHalf(QPainter& p, QPointF waist, int suit, int rank);
void DrawJester(QPainter& p, QPointF centre);

// One-colour signs, two units across.
QPainterPath CourtBadge(int rank);
QPainterPath JesterCap();

}  // namespace tavlo::art
