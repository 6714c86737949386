#pragma once

#include <QPainterPath>

// Outlines about two units across, centred on the origin, with y down.
namespace tavlo::art::shapes {

QPainterPath Disc();
QPainterPath Star(int points, double innerRadius);
QPainterPath EightPointStar();  // two squares, one turned: the game's own motif
QPainterPath Hexagon();
QPainterPath Lozenge();
QPainterPath Leaf();
QPainterPath Flower(int petals);
QPainterPath Flame();
QPainterPath Pine();
QPainterPath Cloud();
QPainterPath Suit(int suit);  // clubs, diamonds, spades, hearts

QPainterPath Polygon(std::initializer_list<QPointF> corners);
QPainterPath Place(const QPainterPath& shape, QPointF centre, double radius, double degrees = 0);

}  // namespace tavlo::art::shapes
