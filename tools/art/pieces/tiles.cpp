#include "pieces/tiles.h"

#include "pieces/sheet.h"
#include "shapes.h"

namespace tavlo::art {
namespace {

using namespace shapes;

constexpr QRectF body(3, 3, 134, 274);
constexpr QPointF middle = body.center();
constexpr double cornerRadius = 18;

// Lit evenly from above, because a tile lies any way round.
void Slab(QPainter& p, const QColor& top) {
    Outlined(p, Rounded(body, cornerRadius), QColor("#DDD0B4"), "#8C7F66", 2);
    p.fillPath(Rounded(body.adjusted(5, 5, -5, -5), cornerRadius - 4), top);
}

void Pips(QPainter& p, QPointF centre, int count) {
    constexpr double pitch = 35;
    QList<QPointF> places;
    if (count % 2) places << QPointF(0, 0);
    if (count >= 2) places << QPointF(1, -1) << QPointF(-1, 1);
    if (count >= 4) places << QPointF(-1, -1) << QPointF(1, 1);
    if (count == mostPips) places << QPointF(-1, 0) << QPointF(1, 0);
    for (const QPointF place : places) Outlined(p, Place(Disc(), centre + place * pitch, 14), ink::black, "#E4D9C0", 2);
}

}  // namespace

void DrawTile(QPainter& p, int topPips, int bottomPips) {
    const QPointF half(0, body.height() / 4);
    Slab(p, ink::paper);
    p.fillPath(Rounded({18, middle.y() - 2, 104, 4}, 2), QColor("#8C7F66"));
    Outlined(p, Place(Disc(), middle, 7), ink::brass, ink::brassShade, 2);
    Pips(p, middle - half, topPips);
    Pips(p, middle + half, bottomPips);
}

// Ebony under the same ivory rim as a face, with the face's brass pin: plainly a tile, and nothing like a card's back.
void DrawTileBack(QPainter& p) {
    Slab(p, QColor("#22303A"));
    p.strokePath(Rounded(body.adjusted(15, 15, -15, -15), cornerRadius - 8), QPen(QColor("#40F6EFE0"), 2));
    p.fillPath(Rounded({30, middle.y() - 1.5, 80, 3}, 1.5), QColor("#30F6EFE0"));
    Outlined(p, Place(Disc(), middle, 9), ink::brass, ink::brassShade, 2);
}

}  // namespace tavlo::art
