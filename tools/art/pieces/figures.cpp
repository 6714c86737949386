/*
 * Builds the court figures, the jester and the one-colour signs from filled and inked paths. A
 * court figure stands with its waist at the origin and rises towards negative y, so the card can
 * paint it a second time, turned, for the lower half. Parts are laid from back to front and each
 * hides what lies under it, which makes the order of calls part of the picture. The crowns and the
 * cap are small unit paths that serve twice, scaled up on a figure and returned as signs.
 */
#include "pieces/figures.h"

#include "pieces/cards.h"
#include "pieces/sheet.h"
#include "shapes.h"

namespace tavlo::art {
namespace {

using namespace shapes;

constexpr QColor skin(0xF0, 0xC9, 0x9C);
constexpr QColor darkHair(0x4A, 0x2E, 0x22);
constexpr QColor greyHair(0xE6, 0xE2, 0xD8);
constexpr QPointF head(0, -68);
// In the cap's own units. JesterCap and DrawJester both read these, so the brass bells land on the
// cap's bells.
constexpr QPointF capBells[] = {{-0.88, 0.02}, {0.14, -0.85}, {0.88, 0.02}};

void Inked(QPainter& p, const QPainterPath& path, const QColor& fill) { Outlined(p, path, fill, ink::black, 1.2); }

QPainterPath Oval(QPointF at, double across, double down) {
    QPainterPath path;
    path.addEllipse(at, across, down);
    return path;
}

QPainterPath Curve(QPointF from, QPointF through, QPointF to) {
    QPainterPath path(from);
    path.quadTo(through, to);
    return path;
}

QPainterPath KingsCrown() {
    QPainterPath crown =
        Polygon({{-0.72, 0.55}, {-0.95, -0.4}, {-0.42, 0}, {0, -0.55}, {0.42, 0}, {0.95, -0.4}, {0.72, 0.55}});
    crown.addPath(Place(Star(4, 0.42), {0, -0.78}, 0.27));
    crown.addPath(Rounded({-0.74, 0.66, 1.48, 0.24}, 0.08));
    // The star overlaps the middle point of the crown. The default odd-even rule would leave a
    // hole there.
    crown.setFillRule(Qt::WindingFill);
    return crown;
}

QPainterPath QueensCrown() {
    QPainterPath crown = Polygon({{-0.56, 0.55},
                                  {-0.86, -0.3},
                                  {-0.44, 0.12},
                                  {-0.44, -0.58},
                                  {-0.17, 0.04},
                                  {0, -0.72},
                                  {0.17, 0.04},
                                  {0.44, -0.58},
                                  {0.44, 0.12},
                                  {0.86, -0.3},
                                  {0.56, 0.55}});
    for (const QPointF pearl : {QPointF(-0.88, -0.36), {-0.45, -0.64}, {0, -0.78}, {0.45, -0.64}, {0.88, -0.36}})
        crown.addEllipse(pearl, 0.13, 0.13);
    crown.addPath(Rounded({-0.58, 0.66, 1.16, 0.22}, 0.1));
    crown.setFillRule(Qt::WindingFill);
    return crown;
}

QPainterPath Knight() {
    QPainterPath horse({-0.5, 0.62});
    horse.cubicTo(-0.5, 0.2, -0.08, 0.1, -0.06, -0.18);
    horse.quadTo(-0.25, -0.04, -0.42, -0.04);
    horse.quadTo(-0.62, 0.2, -0.78, 0.04);
    horse.quadTo(-0.88, -0.04, -0.8, -0.18);
    horse.lineTo(-0.36, -0.7);
    horse.lineTo(-0.32, -0.98);
    horse.lineTo(-0.08, -0.78);
    horse.cubicTo(0.6, -0.75, 0.74, -0.1, 0.66, 0.62);
    horse.closeSubpath();
    // The path keeps the default odd-even rule, so this ellipse inside the head is cut out as the
    // eye.
    horse.addEllipse({-0.3, -0.47}, 0.065, 0.065);
    horse.addPath(Rounded({-0.62, 0.72, 1.4, 0.24}, 0.08));
    return horse;
}

void Face(QPainter& p, double smile) {
    Inked(p, Oval(head, 17, 20), skin);
    const QPen line(ink::black, 1.2, Qt::SolidLine, Qt::RoundCap);
    for (const int side : {-1, 1}) {
        p.fillPath(Oval(head + QPointF(side * 7, -2), 1.8, 2.1), ink::black);
        p.strokePath(Curve({side * 3.5, -75}, {side * 7.5, -77.5}, {side * 11.5, -74.5}), line);
    }
    p.strokePath(Curve({0, -69}, {-3.5, -62}, {1, -63}), line);
    // The curve dips by half of `smile`: 7 gives a mouth 14 wide and 3.5 deep.
    p.strokePath(Curve({-smile, -57.5}, {0, -57.5 + smile}, {smile, -57.5}),
                 QPen(ink::red, 2, Qt::SolidLine, Qt::RoundCap));
}

void Robe(QPainter& p, const QColor& cloth, const QColor& lining) {
    // The path is left open at the waist. Filling closes it, but the pen draws no line there, so
    // the robes of the two halves run into each other.
    QPainterPath robe({-47, 0});
    robe.cubicTo(-47, -36, -34, -44, -10, -50);
    robe.lineTo(10, -50);
    robe.cubicTo(34, -44, 47, -36, 47, 0);
    Inked(p, robe, cloth);
    Inked(p, Polygon({{-22, -46}, {0, -50}, {22, -46}, {16, 0}, {-16, 0}}), ink::brass);
    // Narrower than the brass beneath it, which leaves a brass border 8 wide on each side at the
    // waist.
    Inked(p, Polygon({{-14, -48}, {14, -48}, {8, 0}, {-8, 0}}), lining);
    for (const int side : {-1, 1}) {
        p.fillPath(Place(EightPointStar(), {side * 31.0, -27}, 5), ink::brass);
        p.fillPath(Place(EightPointStar(), {side * 32.0, -10}, 6.5), ink::paper);
    }
}

void King(QPainter& p) {
    // Goes under the face and is 6 wider on each side, so it shows as hair beside the cheeks.
    Inked(p, Oval(head + QPointF(0, 1), 23, 20), greyHair);
    Face(p, 3);
    QPainterPath beard({-17, -66});
    beard.cubicTo(-20, -46, -8, -36, 0, -28);
    beard.cubicTo(8, -36, 20, -46, 17, -66);
    beard.quadTo(10, -54, 0, -61);
    beard.quadTo(-10, -54, -17, -66);
    Inked(p, beard, greyHair);
    // The beard's upper edge dips no higher than -61 at the centre and so covers the mouth that
    // Face drew at -57.5. This draws one again on top.
    p.strokePath(Curve({-4, -54}, {0, -52}, {4, -54}), QPen(ink::red, 2));
    // Merges the crown's overlapping parts into one outline; otherwise the ink line would also run
    // through the inside. The signs are only filled and do not need it.
    Inked(p, Place(KingsCrown(), {0, -96}, 20).simplified(), ink::brass);
    Inked(p, Polygon({{35, -40}, {35, -96}, {38.5, -105}, {42, -96}, {42, -40}}), greyHair);
    Inked(p, Rounded({30, -43, 17, 5}, 2), ink::brass);
}

void Queen(QPainter& p) {
    Inked(p, Rounded({-24, -91, 48, 56}, 21), darkHair);
    Inked(p, Oval({0, -45}, 10, 11), skin);
    Face(p, 4);
    // The middle pearl tops out at -98 - 0.91 * 20, about -116. The card's frame ends 118 above
    // the waist, so there is hardly room for a taller crown.
    Inked(p, Place(QueensCrown().simplified(), {0, -98}, 20), ink::brass);
    p.strokePath(Curve({38, -30}, {33, -48}, {37, -66}), QPen(ink::jokerGreen, 2.5));
    p.fillPath(Place(Flower(6), {37, -69}, 10), ink::red);
    p.fillPath(Oval({37, -69}, 3, 3), ink::brass);
}

void Jack(QPainter& p, const QColor& cloth) {
    Inked(p, Rounded({-21, -86, 42, 30}, 9), darkHair);
    Face(p, 4);
    p.strokePath(Curve({-9, -59}, {0, -64}, {9, -59}), QPen(darkHair, 2.5, Qt::SolidLine, Qt::RoundCap));
    Inked(p, Place(Leaf(), {21, -100}, 16, 42), ink::brass);
    // The hat covers the foot of the leaf painted just before it, and the brass band then covers
    // the hat's lower edge.
    Inked(p, Polygon({{-19, -82}, {-14, -104}, {14, -104}, {19, -82}}), cloth);
    Inked(p, Rounded({-21, -86, 42, 7}, 3), ink::brass);
    p.strokePath(Curve({-38, -30}, {-38, -60}, {-38, -90}), QPen(darkHair, 3));
    Inked(p, Place(Leaf(), {-38, -98}, 13), greyHair);
}

}  // namespace

// `rank` must be jack, queen or king; any other would give a robe with nobody in it. The painter's
// transform is put back before returning.
void DrawCourtHalf(QPainter& p, QPointF waist, int suit, int rank) {
    const bool red = SuitInk(suit) == ink::red;
    const QColor cloth = red ? ink::red : ink::blue;
    p.save();
    p.translate(waist);
    Robe(p, cloth, red ? ink::blue : ink::wine);
    if (rank == king) King(p);
    if (rank == queen) Queen(p);
    if (rank == jack) Jack(p, cloth);
    p.restore();
}

void DrawJester(QPainter& p, QPointF centre) {
    constexpr double scale = 1.55;
    constexpr double capRadius = 34;
    constexpr QPointF cap(0, -102);
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    // This shift is in scaled units, 76 * 1.55 or about 118 on the card. It brings the figure,
    // which runs from about -136 at the top bell to -15 at the ruff, to roughly 93 above and 95
    // below `centre`.
    p.translate(0, 76);
    Inked(p, Place(Star(10, 0.62), {0, -48}, 33), ink::red);
    Inked(p, Place(Star(10, 0.66), {0, -50}, 23, 18), ink::brass);
    Face(p, 7);
    Inked(p, Place(JesterCap(), cap, capRadius), ink::jokerGreen);
    // With radius 5 these fully cover the cap's green bells, which are 0.13 * 34 or about 4.4.
    for (const QPointF bell : capBells) Inked(p, Place(Disc(), cap + bell * capRadius, 5), ink::brass);
    p.restore();
}

// Every rank other than king and queen gets the horse, so callers must check for a court card
// first.
QPainterPath CourtBadge(int rank) { return rank == king ? KingsCrown() : rank == queen ? QueensCrown() : Knight(); }

QPainterPath JesterCap() {
    QPainterPath cap({-0.52, 0.7});
    cap.cubicTo(-0.5, 0.2, -0.62, -0.12, -0.88, -0.04);
    cap.cubicTo(-0.8, -0.55, -0.36, -0.42, -0.2, 0);
    cap.quadTo(-0.28, -0.55, 0.12, -0.82);
    cap.quadTo(0.08, -0.4, 0.22, 0);
    cap.cubicTo(0.36, -0.42, 0.8, -0.55, 0.88, -0.04);
    cap.cubicTo(0.62, -0.12, 0.5, 0.2, 0.52, 0.7);
    cap.closeSubpath();
    for (const QPointF bell : capBells) cap.addEllipse(bell, 0.13, 0.13);
    cap.setFillRule(Qt::WindingFill);
    return cap;
}

}  // namespace tavlo::art
