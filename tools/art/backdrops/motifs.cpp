/*
 * Builds surfaces and scenery from Canvas strokes and shapes that are placed, scaled and turned.
 * Each function paints straight over what is there, so surfaces, which cover the whole picture,
 * must come before frames, sprigs and scenery. Random choices come from the canvas, so the same
 * calls in the same order repeat the picture.
 */
#include "backdrops/motifs.h"

#include "shapes.h"

#include <QtMath>

namespace tavlo::art {

using namespace shapes;

namespace {

void Board(Canvas& c, const QRectF& board, const QColor& colour) {
    // The clip keeps the grain inside this board. It is lifted before the edges, because the dark
    // left edge lies 3 pixels outside, on the neighbour already painted.
    c.save();
    c.setClipRect(board);
    c.fillRect(board, colour.lighter(static_cast<int>(c.Chance(90, 112))));
    // One line at y = 0 serves the whole board: scaling there changes only its rise, so the grain
    // stays roughly parallel.
    const QPainterPath grain = c.Ripple(0, 9, c.Chance(700, 1400));
    for (double y = board.top() - 10; y < board.bottom() + 10; y += c.Chance(5, 20)) {
        const QColor ink(20, 8, 0, static_cast<int>(c.Chance(10, 44)));
        c.strokePath(QTransform().translate(0, y).scale(1, c.Chance(0.6, 1.4)).map(grain), QPen(ink, 1));
    }
    c.restore();
    c.fillRect(QRectF(board.topLeft(), QSizeF(board.width(), 2)), QColor("#18FFFFFF"));
    c.fillRect(QRectF(board.left(), board.bottom() - 3, board.width(), 3), QColor("#70000000"));
    c.fillRect(QRectF(board.left() - 3, board.top(), 3, board.height()), QColor("#60000000"));
}

}  // namespace

void Wood(Canvas& c, const Timber& timber) {
    const double depth = static_cast<double>(Canvas::height) / timber.rows;
    const bool jointed = timber.boardLength > 0;
    const double length = jointed ? timber.boardLength : Canvas::width;
    for (int row = 0; row < timber.rows; ++row) {
        // Each jointed row starts at a random point left of the picture, so joints do not line up;
        // rows without joints get one board from 0.
        for (double x = jointed ? -c.Chance(0, length) : 0; x < Canvas::width; x += length)
            Board(c, {x, row * depth, length, depth}, timber.colour);
    }
    c.Mottle("#38140800", {2, 36});
}

void Felt(Canvas& c, const QColor& middle, const QColor& edge) {
    c.Glow(middle, edge);
    c.Grain(4);
}

void Sand(Canvas& c, const QColor& colour, double rippleGap, double rippleRise) {
    c.fillRect(Canvas::whole, colour);
    c.Mottle("#30201000", {4, 4});
    const QPainterPath crest = c.Ripple(0, rippleRise, rippleRise * 28);
    // The gap must be above zero or the loop never ends. Starting and ending two rises outside
    // leaves no bare strip at top or foot.
    for (double y = -2 * rippleRise; y < Canvas::height + 2 * rippleRise; y += rippleGap * c.Chance(0.7, 1.3)) {
        const QPainterPath line = QTransform().translate(0, y).scale(1, c.Chance(0.7, 1.3)).map(crest);
        c.strokePath(line, QPen(QColor("#14FFF0D0"), rippleGap / 9));
        c.strokePath(line.translated(0, rippleGap / 6), QPen(QColor("#16100800"), rippleGap / 4.5));
    }
    c.Grain(10);
}

void Frame(Canvas& c, double inset, double radius, const QPen& pen) {
    QPainterPath frame;
    frame.addRoundedRect(Canvas::whole.adjusted(inset, inset, -inset, -inset), radius, radius);
    c.strokePath(frame, pen);
}

void Stars(Canvas& c, int count, double lowest) {
    // The 12-pixel margin exceeds the largest star radius, 11, so no star is cut at the left or
    // right edge.
    const QRectF sky(12, 0, Canvas::width - 24, lowest);
    c.Scatter(Disc(), {count, sky, {0.7, 2.1}, {"#B0FFFFFF", "#60CFE0FF", "#70FFE9C4"}});
    c.Scatter(Star(4, 0.2), {count / 25, sky, {5, 11}, {"#C0FFF6E0"}, 0});
}

void Sun(Canvas& c, QPointF at, double radius, const QColor& colour) {
    QColor halo = colour;
    halo.setAlpha(110);
    c.Spot(at, radius * 5, halo);
    c.fillPath(Place(Disc(), at, radius), colour);
}

void Pines(Canvas& c, double y, double radius, const QColor& colour) {
    const int count = static_cast<int>(1.6 * Canvas::width / radius);
    c.Scatter(
        Pine(),
        {count, {0, y - radius * 0.6, Canvas::width, radius * 0.4}, {radius * 0.7, radius * 1.15}, {colour}, 1.5});
    // Painted after the trees, so the ground hides their feet.
    c.Hills(y, radius / 10, colour);
}

void Palm(Canvas& c, QPointF foot, QPointF crown, const QColor& colour) {
    const double size = foot.y() - crown.y();
    QPainterPath trunk(foot);
    // The control point stands right above the foot, so the trunk leaves the ground upright and
    // then bends.
    trunk.quadTo({foot.x(), (foot.y() + crown.y()) / 2}, crown);
    c.strokePath(trunk, QPen(colour, size / 30, Qt::SolidLine, Qt::RoundCap));

    QPainterPath frond({0, 0});
    frond.quadTo(0.55, -0.48, 1, 0.14);
    frond.quadTo(0.52, -0.16, 0, 0);
    for (const double degrees : {-62, -28, 4, 38}) {
        const QPainterPath half = Place(frond, {}, size * c.Chance(0.34, 0.42), degrees);
        c.fillPath(half.translated(crown), colour);
        c.fillPath(Place(QTransform::fromScale(-1, 1).map(half), crown, 1, c.Chance(-8, 8)), colour);
    }
}

void Sprig(Canvas& c, QPointF root, double length, double degrees, const QColor& colour) {
    constexpr int pairs = 5;
    QPainterPath sprig = Polygon({{-0.008, 0}, {0.008, 0}, {0, -0.9}});
    sprig.addPath(Place(Leaf(), {0, -0.98}, 0.1));
    for (int pair = 1; pair <= pairs; ++pair) {
        const double size = 0.14 - 0.008 * pair;
        for (const int side : {-1, 1})
            sprig.addPath(Place(Leaf(), {side * size * 0.82, -0.16 * pair}, size, side * 52));
    }
    c.fillPath(Place(sprig, root, length, degrees), colour);
}

void CornerSprigs(Canvas& c, double length, const QColor& colour) {
    const QRectF& all = Canvas::whole;
    double degrees = 45;
    // The corner order goes with the 90 degree steps: 45 points up and right from the bottom left,
    // 135 down and right from the top left.
    for (const QPointF corner : {all.bottomLeft(), all.topLeft(), all.topRight(), all.bottomRight()}) {
        for (const double spread : {-30, 0, 30})
            Sprig(c, corner, length * c.Chance(0.7, 1.05), degrees + spread, colour);
        degrees += 90;
    }
}

}  // namespace tavlo::art
