/*
 * Paints one trophy: wreath, handles, bowl, rim, base and star, in that order, so that later parts
 * hide the ends of earlier ones. DrawTrophy moves the origin to the middle of the canvas, which
 * lets each pair be drawn with `side` as -1 and 1. `type` picks the metal and must lie from 0 to
 * `trophyTypes`.
 */
#include "pieces/trophies.h"

#include "pieces/sheet.h"
#include "shapes.h"

namespace tavlo::art {
namespace {

using namespace shapes;

struct Metal {
    QRgb light;
    QRgb shade;
};

// Unearned, bronze, silver, gold, sapphire and platinum.
constexpr Metal metals[trophyTypes + 1] = {{0x3E5864, 0x2A414C}, {0xE0A070, 0x9A5A2C}, {0xE8EEF2, 0x8E9CA8},
                                           {0xFAD878, 0xC08A22}, {0x8EDCFA, 0x2F82C4}, {0xF4E8FF, 0xA080DC}};
constexpr int firstWreathed = 4;

void Wreath(QPainter& p, const QColor& colour) {
    for (const int side : {-1, 1}) {
        for (int leaf = 0; leaf < 5; ++leaf) {
            const QPainterPath onRing = Place(Leaf(), {0, 80}, 14, side * 58);
            // Turns the leaf about (0, 96) on a ring of radius 80, in steps from 40 to 92 degrees.
            p.fillPath(Place(onRing, {0, 96}, 1, -side * (40 + leaf * 13)), colour);
        }
    }
}

QPainterPath Bowl() {
    QPainterPath bowl({-48, 30});
    bowl.cubicTo(-48, 90, -34, 114, -9, 122);
    bowl.quadTo(-6, 148, -28, 158);
    bowl.lineTo(28, 158);
    bowl.quadTo(6, 148, 9, 122);
    bowl.cubicTo(34, 114, 48, 90, 48, 30);
    return bowl;
}

}  // namespace

void DrawTrophy(QPainter& p, int type) {
    // QColor ignores the alpha of a QRgb, so these six-digit values come out opaque.
    const QColor light(metals[type].light);
    const QColor shade(metals[type].shade);
    p.translate(trophySize.width() / 2.0, 0);
    if (type >= firstWreathed) Wreath(p, ink::brass);
    for (const int side : {-1, 1}) {
        QPainterPath handle({side * 44.0, 46});
        handle.cubicTo(side * 88, 34, side * 78, 94, side * 32, 100);
        p.strokePath(handle, QPen(shade, 9));
    }
    QLinearGradient sheen(-48, 0, 48, 0);
    sheen.setStops({{0, shade}, {0.3, light}, {1, shade}});
    p.fillPath(Bowl(), sheen);
    // Covers the bowl's top edge at y = 30, where its path is left open.
    p.fillPath(Rounded({-54, 22, 108, 13}, 6), light);
    p.fillPath(Rounded({-42, 157, 84, 28}, 6), type == 0 ? shade : QColor("#5A3A28"));
    p.fillPath(Rounded({-22, 166, 44, 10}, 3), light);
    // An unearned trophy has no star, and the highest type gets the eight-pointed one.
    if (type > 0)
        p.fillPath(Place(type == trophyTypes ? EightPointStar() : Star(5, 0.48), {0, 72}, 23), shade.darker(135));
}

}  // namespace tavlo::art
