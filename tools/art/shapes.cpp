/*
 * Builds the outlines of the pieces' ornaments as painter paths, each made anew around the origin
 * with no state kept between calls. Callers size, turn and move an outline with Place, which
 * Flower also uses for its petals. The hexagon, the lozenge and the eight-point star are all cases
 * of Star, and Pine is a plain Polygon. Shapes put together from overlapping parts start from
 * Solid, so that the parts merge when filled.
 */
#include "shapes.h"

#include <QTransform>
#include <QtMath>

#include <array>

namespace tavlo::art::shapes {
namespace {

// Painter paths fill by the odd-even rule by default, which would leave a hole wherever two parts
// overlap.
QPainterPath Solid() {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath Heart() {
    QPainterPath path({0, 0.95});
    path.cubicTo(-0.3, 0.5, -0.95, 0.1, -0.95, -0.42);
    path.cubicTo(-0.95, -1.0, -0.18, -1.08, 0, -0.5);
    path.cubicTo(0.18, -1.08, 0.95, -1.0, 0.95, -0.42);
    path.cubicTo(0.95, 0.1, 0.3, 0.5, 0, 0.95);
    return path;
}

QPainterPath Diamond() {
    QPainterPath path({0, -1});
    path.quadTo(0.33, -0.45, 0.8, 0);
    path.quadTo(0.33, 0.45, 0, 1);
    path.quadTo(-0.33, 0.45, -0.8, 0);
    path.quadTo(-0.33, -0.45, 0, -1);
    return path;
}

QPainterPath Spade() {
    QPainterPath path({0, -1});
    path.cubicTo(0.3, -0.55, 0.9, -0.25, 0.9, 0.22);
    path.cubicTo(0.9, 0.68, 0.3, 0.78, 0.08, 0.38);
    path.quadTo(0.1, 0.8, 0.36, 0.98);
    path.lineTo(-0.36, 0.98);
    path.quadTo(-0.1, 0.8, -0.08, 0.38);
    path.cubicTo(-0.3, 0.78, -0.9, 0.68, -0.9, 0.22);
    path.cubicTo(-0.9, -0.25, -0.3, -0.55, 0, -1);
    return path;
}

QPainterPath Club() {
    QPainterPath path = Solid();
    // The stem runs clockwise on screen, as addEllipse does; run the other way, it would cancel
    // the lobes where they overlap.
    path.moveTo(0.06, 0.1);
    path.quadTo(0.08, 0.8, 0.36, 0.98);
    path.lineTo(-0.36, 0.98);
    path.quadTo(-0.08, 0.8, -0.06, 0.1);
    path.closeSubpath();
    for (const QPointF lobe : {QPointF(0, -0.53), {-0.52, 0.2}, {0.52, 0.2}}) path.addEllipse(lobe, 0.44, 0.44);
    path.addEllipse({0, 0}, 0.24, 0.24);
    return path;
}

}  // namespace

QPainterPath Disc() {
    QPainterPath path;
    path.addEllipse({0, 0}, 1.0, 1.0);
    return path;
}

// Corners alternate between radius 1 and innerRadius, clockwise from the top. Corner 0 is the
// path's start, so the loop begins at 1.
QPainterPath Star(int points, double innerRadius) {
    QPainterPath path({0, -1});
    for (int corner = 1; corner < 2 * points; ++corner) {
        const double angle = M_PI * corner / points;
        // For Star(8, 0.7654), corner 1 is at 22.5 degrees and lands on about (0.293, -0.707).
        path.lineTo(QPointF(std::sin(angle), -std::cos(angle)) * (corner % 2 ? innerRadius : 1));
    }
    path.closeSubpath();
    return path;
}

// The edges of a square with corners at radius 1 lie 0.7071 from the centre, and two such squares
// cross at 0.7071 / cos(22.5°) = 0.7654.
QPainterPath EightPointStar() { return Star(8, 0.7654); }

// With an inner radius of 1 the inner corners lie on the unit circle too, so three points give six
// equal corners.
QPainterPath Hexagon() { return Star(3, 1); }

QPainterPath Lozenge() { return Star(2, 1); }

QPainterPath Leaf() {
    QPainterPath path({0, 1});
    path.cubicTo(-0.62, 0.55, -0.45, -0.4, 0, -1);
    path.cubicTo(0.45, -0.4, 0.62, 0.55, 0, 1);
    return path;
}

QPainterPath Flower(int petals) {
    QPainterPath path = Solid();
    QPainterPath petal;
    // A petal reaches out to 0.58 + 0.42 = 1 and narrows as the count grows: five petals are 0.29
    // to each side. The count must not be zero.
    petal.addEllipse({0, -0.58}, 1.45 / petals, 0.42);
    for (int i = 0; i < petals; ++i) path.addPath(Place(petal, {}, 1, 360.0 * i / petals));
    return path;
}

QPainterPath Flame() {
    QPainterPath path({0, 1});
    path.cubicTo(-0.6, 1, -0.7, 0.4, -0.42, -0.1);
    path.quadTo(-0.38, 0.15, -0.24, 0.22);
    path.cubicTo(-0.3, -0.35, 0.12, -0.5, 0.05, -1);
    path.cubicTo(0.45, -0.6, 0.22, -0.25, 0.46, 0.12);
    path.cubicTo(0.7, 0.55, 0.5, 1, 0, 1);
    return path;
}

QPainterPath Pine() {
    return Polygon({{0, -1},
                    {0.2, -0.5},
                    {0.1, -0.52},
                    {0.33, 0},
                    {0.18, -0.03},
                    {0.46, 0.6},
                    {0.05, 0.55},
                    {0.05, 1},
                    {-0.05, 1},
                    {-0.05, 0.55},
                    {-0.46, 0.6},
                    {-0.18, -0.03},
                    {-0.33, 0},
                    {-0.1, -0.52},
                    {-0.2, -0.5}});
}

QPainterPath Cloud() {
    QPainterPath path = Solid();
    path.addRoundedRect(QRectF(-1, 0, 2, 0.36), 0.18, 0.18);
    path.addEllipse({-0.45, 0.03}, 0.28, 0.28);
    path.addEllipse({0, -0.08}, 0.4, 0.4);
    path.addEllipse({0.48, 0.05}, 0.27, 0.27);
    return path;
}

// The order of the array is the numbering of the suits. A number outside 0 to 3 makes at() throw,
// a negative one too, since the cast turns it into a huge index.
QPainterPath Suit(int suit) { return std::array{Club, Diamond, Spade, Heart}.at(static_cast<size_t>(suit))(); }

QPainterPath Polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QList<QPointF>(corners));
    path.closeSubpath();
    return path;
}

QPainterPath Place(const QPainterPath& shape, QPointF centre, double radius, double degrees) {
    // The transform applies the last call first: scale, turn, then move. With centre (10, 20),
    // radius 5 and 90 degrees, the point (0, -1) becomes (0, -5), then (5, 0), then (15, 20).
    return QTransform().translate(centre.x(), centre.y()).rotate(degrees).scale(radius, radius).map(shape);
}

}  // namespace tavlo::art::shapes
