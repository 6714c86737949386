/*
 * Paints one card, face or back, on a canvas of `cardSize`. DrawCard lays the blank first and then
 * picks a painter by style and id: Drawn handles plain cards and jokers alike, while the classic
 * style splits them between Classic and ClassicJoker. An id packs suit and rank as suit * 13 +
 * rank, with the ace at rank 0, so each painter starts by taking it apart or is given the parts.
 * Both styles share RankLabel and SuitInk.
 */
#include "pieces/cards.h"

#include "pieces/figures.h"
#include "pieces/sheet.h"
#include "shapes.h"

namespace tavlo::art {
namespace {

using namespace shapes;

constexpr QRectF body(4, 4, 192, 272);
// This is (100, 140), the centre of `cardSize` too, so a half turn about it lays the card on
// itself.
constexpr QPointF middle = body.center();
constexpr double cornerRadius = 15;
constexpr int cardsPerDeck = suitCount * ranksPerSuit;

// The rank over the suit, in the strip that stays visible in a fanned hand.
struct Corner {
    QPointF rank;
    QSizeF rankSize;
    QPointF suit;
    double suitRadius;
};

constexpr Corner drawnCorner{{40, 43}, {54, 46}, {40, 102}, 24};
constexpr Corner classicCorner{{29, 34}, {36, 35}, {29, 77}, 16.5};

void Blank(QPainter& p) {
    Shadow(p, body, cornerRadius);
    Outlined(p, Rounded(body, cornerRadius), ink::paper, "#CFC6B2", 1);
}

void RankLabel(QPainter& p, int rank, const Corner& corner, const QString& family, const QColor& colour) {
    const QString label = QString("A 2 3 4 5 6 7 8 9 10 J Q K").split(' ').at(rank);
    // The tails of J and Q hang below the line that the other ranks stand on.
    const double tail = rank == jack || rank == queen ? corner.rankSize.height() * 0.16 : 0;
    // Lettering is two units tall, so half the wanted height is the scale. In the drawn corner, 46
    // tall, a J gets a tail of 7.36 and becomes 53.36 tall. Moved down by half the tail, it still
    // starts 23 above `corner.rank`, level with the other ranks.
    const QPainterPath text = Place(Lettering(label, family), {}, (corner.rankSize.height() + tail) / 2);
    // Only a label wider than the corner is narrowed; the 1.0 keeps the others from being
    // stretched.
    const double squeeze = std::min(1.0, corner.rankSize.width() / text.boundingRect().width());
    p.fillPath(QTransform::fromScale(squeeze, 1).map(text).translated(corner.rank + QPointF(0, tail / 2)), colour);
}

void BothWaysUp(QPainter& p, const std::function<void()>& draw) {
    draw();
    p.save();
    // Moving by twice the middle and then turning sends a point q to 2 * middle - q: the classic
    // rank at (29, 34) appears again, upside down, at (171, 246).
    p.translate(2 * middle);
    p.rotate(180);
    draw();
    p.restore();
}

// Across from -1 to 1, and down from -1 to 1.
QList<QPointF> PipPlaces(int count) {
    const QList<QPointF> corners{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const QList<QPointF> six = corners + QList<QPointF>{{-1, 0}, {1, 0}};
    const QList<QPointF> eight = corners + QList<QPointF>{{-1, -0.333}, {1, -0.333}, {-1, 0.333}, {1, 0.333}};
    // Serves counts from 2 to 10. Pips draws the ace by itself, and 10 takes the default, where
    // 0.667 sets the single pips halfway between the rows at 0.333 and 1.
    switch (count) {
        case 2: return {{0, -1}, {0, 1}};
        case 3: return {{0, -1}, {0, 0}, {0, 1}};
        case 4: return corners;
        case 5: return corners + QList<QPointF>{{0, 0}};
        case 6: return six;
        case 7: return six + QList<QPointF>{{0, -0.5}};
        case 8: return six + QList<QPointF>{{0, -0.5}, {0, 0.5}};
        case 9: return eight + QList<QPointF>{{0, 0}};
        default: return eight + QList<QPointF>{{0, -0.667}, {0, 0.667}};
    }
}

void Pips(QPainter& p, int suit, int count) {
    if (count == 1) {
        p.strokePath(Place(EightPointStar(), middle, 72), QPen(ink::brass, 2));
        p.fillPath(Place(Suit(suit), middle, 40), SuitInk(suit));
        return;
    }
    for (const QPointF place : PipPlaces(count)) {
        const QPointF at = middle + QPointF(place.x() * 30, place.y() * 92);
        // Pips below the middle are turned over, and a middle row stays upright. Nine and ten
        // stand in rows about 61 apart instead of 92, so their pips are smaller.
        p.fillPath(Place(Suit(suit), at, count > 8 ? 16.5 : 20, place.y() > 0 ? 180 : 0), SuitInk(suit));
    }
}

void Classic(QPainter& p, int suit, int rank) {
    BothWaysUp(p, [&] {
        RankLabel(p, rank, classicCorner, "Noto Serif", SuitInk(suit));
        p.fillPath(Place(Suit(suit), classicCorner.suit, classicCorner.suitRadius), SuitInk(suit));
    });
    // Ranks count from 0, so rank 6 shows seven pips.
    if (rank < jack) return Pips(p, suit, rank + 1);
    Outlined(p, Rounded({51, 22, 98, 236}, 6), QColor("#F8ECCD"), ink::brassShade, 1.5);
    BothWaysUp(p, [&] { DrawCourtHalf(p, middle, suit, rank); });
    // The disc comes after both halves because it hides the place where they meet.
    Outlined(p, Place(Disc(), middle, 17), ink::paper, ink::brassShade, 2);
    p.fillPath(Place(Suit(suit), middle, 11), SuitInk(suit));
}

void ClassicJoker(QPainter& p, int id) {
    BothWaysUp(p, [&] {
        p.fillPath(Place(Star(5, 0.45), classicCorner.rank, 19), ink::jokerGreen);
        if (id == freeJoker) return;
        // Id 137 stands for card 37, and 37 / 13 gives suit 2. Only the suit is shown here, not
        // the rank.
        const QPainterPath suit = Suit((id - meldJoker) / ranksPerSuit);
        p.fillPath(Place(suit, classicCorner.suit, classicCorner.suitRadius), ink::jokerGreen);
    });
    DrawJester(p, middle);
}

void Drawn(QPainter& p, int id) {
    const bool joker = id >= meldJoker;
    const int suit = id % meldJoker / ranksPerSuit;
    // Id 137 leaves 37, which is suit 2 and rank 11, lettered Q. The free joker leaves 0, which
    // would read as an ace, so it is given the jack's rank for its J.
    const int rank = id == freeJoker ? jack : id % meldJoker % ranksPerSuit;
    const QColor colour = joker ? ink::jokerGreen : SuitInk(suit);
    RankLabel(p, rank, drawnCorner, "Noto Sans", colour);
    p.fillPath(Place(id == freeJoker ? JesterCap() : Suit(suit), drawnCorner.suit, drawnCorner.suitRadius), colour);
    const QPainterPath large = joker ? JesterCap() : rank >= jack ? CourtBadge(rank) : Suit(suit);
    p.fillPath(Place(large, {127, 205}, 50), colour);
}

}  // namespace

// DrawCourtHalf compares this result with ink::red to choose the cloth, so red suits must return
// exactly that colour.
QColor SuitInk(int suit) { return suit % 2 ? ink::red : ink::black; }

void DrawCard(QPainter& p, int id, CardStyle style) {
    Blank(p);
    if (style == CardStyle::Drawn)
        Drawn(p, id);
    else if (id < cardsPerDeck)
        Classic(p, id / ranksPerSuit, id % ranksPerSuit);
    else
        ClassicJoker(p, id);
}

void DrawCardBack(QPainter& p) {
    Blank(p);
    p.fillPath(Rounded(body.adjusted(7, 7, -7, -7), 9), ink::wine);
    for (int row = -3; row <= 3; ++row) {
        for (int column = -2; column <= 2; ++column)
            p.strokePath(Place(EightPointStar(), middle + QPointF(column * 30, row * 32), 15),
                         QPen(QColor("#A6453F"), 1.2));
    }
    // The frame and the large star are painted over the pattern and hide the small stars beneath
    // them.
    p.strokePath(Rounded(body.adjusted(16, 16, -16, -16), 4), QPen(ink::brass, 2));
    Outlined(p, Place(EightPointStar(), middle, 62), QColor("#74202A"), ink::brass, 3);
    p.strokePath(Place(EightPointStar(), middle, 44, 22.5), QPen(ink::brass, 1.5));
    p.fillPath(Place(EightPointStar(), middle, 26), ink::brass);
}

}  // namespace tavlo::art
