#pragma once

#include "backdrops/canvas.h"

// Materials and scenery that several backdrops share.
namespace tavlo::art {

struct Timber {
    QColor colour;
    int rows = 1;
    double boardLength = 0;  // 0 for boards that run the whole width
};

void Wood(Canvas& c, const Timber& timber);
void Felt(Canvas& c, const QColor& middle, const QColor& edge);
void Sand(Canvas& c, const QColor& colour, double rippleGap, double rippleRise);
void Frame(Canvas& c, double inset, double radius, const QPen& pen);

void Stars(Canvas& c, int count, double lowest);
void Sun(Canvas& c, QPointF at, double radius, const QColor& colour);
void Pines(Canvas& c, double y, double radius, const QColor& colour);
void Palm(Canvas& c, QPointF foot, QPointF crown, const QColor& colour);
// A leafy stem growing from `root`; 0 degrees is straight up.
void Sprig(Canvas& c, QPointF root, double length, double degrees, const QColor& colour);
void CornerSprigs(Canvas& c, double length, const QColor& colour);

}  // namespace tavlo::art
