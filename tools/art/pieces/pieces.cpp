/*
 * Writes the cards, suit signs, tiles, emblems, icons and trophies as SVG files, one SaveSvg call
 * for each. DrawPieces is the way in and runs the savers one after another; all but the icons go
 * below the built-in folder. Emblems supplies the same painting functions to SaveEmblems and
 * SaveIcons, so a change to a hand shows in both. Hands and domino emblems are both spread by Fan.
 */
#include "job.h"
#include "pieces/cards.h"
#include "pieces/sheet.h"
#include "pieces/tiles.h"
#include "pieces/trophies.h"
#include "shapes.h"

namespace tavlo::art {
namespace {

constexpr QSize emblemSize(640, 400);

// Spreads `count` pieces of one size about a point far below them.
void Fan(QPainter& p, int count, QSize size, double degreesApart, const std::function<void(int)>& draw) {
    constexpr double pivotDepth = 400;
    constexpr double top = 30;
    for (int i = 0; i < count; ++i) {
        p.save();
        // Moves the origin to the pivot, 400 below the pieces' centres. For cards that is y = 30 +
        // 400 + 140 = 570, and an unturned card then has its top at 30.
        p.translate(emblemSize.width() / 2.0, top + pivotDepth + size.height() / 2.0);
        // Centres the spread on upright: five cards 11 degrees apart stand at -22, -11, 0, 11 and
        // 22. The outer corners then reach x = 615 of 640, so more cards or a wider angle may not
        // fit.
        p.rotate((i - (count - 1) / 2.0) * degreesApart);
        p.translate(-size.width() / 2.0, -pivotDepth - size.height() / 2.0);
        draw(i);
        p.restore();
    }
}

void DrawHand(QPainter& p, const QList<int>& ids, CardStyle style) {
    // Later cards lie over earlier ones and leave the left strip of each showing.
    Fan(p, static_cast<int>(ids.size()), cardSize, 11, [&](int i) { DrawCard(p, ids[i], style); });
}

void SaveHand(const QString& path, const QList<int>& ids, CardStyle style) {
    SaveSvg(path, emblemSize, [&](QPainter& p) { DrawHand(p, ids, style); });
}

// Each title's emblem, the hand that it is known by, on a canvas of `emblemSize`.
struct Emblem {
    QString name;
    std::function<void(QPainter&)> draw;
};

std::vector<Emblem> Emblems() {
    return {
        {"zamrok",
         [](QPainter& p) {
             // Suit 3 throughout: 48 is 3 * 13 + 9, the ten, followed by jack, queen, king and
             // ace.
             DrawHand(p, {48, 49, 50, 51, 39}, CardStyle::Drawn);
         }},
        {"whist",
         [](QPainter& p) {
             // The aces of suits 0, 1, 3 and 2.
             DrawHand(p, {0, 13, 39, 26}, CardStyle::Drawn);
         }},
        {"hearts",
         [](QPainter& p) {
             DrawHand(p, {40, 45, 37, 51, 39}, CardStyle::Classic);
         }},
        {"dominoes",
         [](QPainter& p) {
             // Laid as in play: each tile's second number is the next one's first.
             constexpr int pips[][2] = {{1, 3}, {3, 6}, {6, 6}, {6, 5}};
             Fan(p, std::size(pips), tileSize, 17, [&](int i) {
                 // DrawTile paints no shadow of its own. The inset of 3 and the radius of 18 match
                 // the tile's body.
                 Shadow(p, QRectF({}, tileSize).adjusted(3, 3, -3, -3), 18);
                 DrawTile(p, pips[i][0], pips[i][1]);
             });
         }},
    };
}

void SaveEmblems(const QString& folder) {
    for (const Emblem& emblem : Emblems()) SaveSvg(OutputPath(folder, emblem.name + ".svg"), emblemSize, emblem.draw);
}

// A launcher's icon: the emblem, whole and smaller, on a square of felt.
void SaveIcons(const QString& folder) {
    constexpr QSize iconSize(512, 512);
    constexpr QRectF square(24, 24, 464, 464);
    constexpr double emblemScale = 0.75;
    // The emblem shrinks to 480 by 300, so 16 centres it across 512, and 104 puts its middle at
    // 254, close to the icon's 256.
    constexpr QPointF emblemPlace(16, 104);
    for (const Emblem& emblem : Emblems()) {
        SaveSvg(OutputPath(folder, "tavlo-" + emblem.name + ".svg"), iconSize, [&](QPainter& p) {
            QLinearGradient felt(square.topLeft(), square.bottomLeft());
            felt.setColorAt(0, ink::feltCentre);
            felt.setColorAt(1, ink::feltEdge);
            Shadow(p, square, 96);
            Outlined(p, Rounded(square, 96), felt, ink::brass, 10);
            // Must follow the felt, since it moves and scales all later painting. Nothing needs
            // restoring, as SaveSvg makes a new painter for each file.
            p.translate(emblemPlace);
            p.scale(emblemScale, emblemScale);
            emblem.draw(p);
        });
    }
}

void SaveDeck(const QString& folder, CardStyle style) {
    QList<int> ids{freeJoker};
    // Makes 105 cards with the free joker: each plain card and the joker standing for it, such as
    // 37.svg and 137.svg.
    for (int id = 0; id < suitCount * ranksPerSuit; ++id) ids << id << meldJoker + id;
    for (const int id : ids)
        SaveSvg(OutputPath(folder, QString("%1.svg").arg(id)), cardSize, [&](QPainter& p) { DrawCard(p, id, style); });
    SaveHand(OutputPath(folder, "sample.svg"), {6, 51, 37}, style);
}

void SaveSuits(const QString& folder) {
    for (int suit = 0; suit < suitCount; ++suit) {
        SaveSvg(OutputPath(folder, QString("%1.svg").arg(suit)), {100, 100}, [&](QPainter& p) {
            const QPainterPath sign = shapes::Place(shapes::Suit(suit), {50, 50}, 44);
            // Half of the 10 wide line falls outside the sign, a rim of 5 that reaches 49 from the
            // centre and stays within the 100 square. The coloured fill then covers the inner
            // half.
            Outlined(p, sign, ink::paper, ink::paper, 10);
            p.fillPath(sign, SuitInk(suit));
        });
    }
}

void SaveTiles(const QString& folder) {
    SaveSvg(OutputPath(folder, "back.svg"), tileSize, DrawTileBack);
    for (int top = 0; top <= mostPips; ++top) {
        for (int bottom = 0; bottom <= mostPips; ++bottom) {
            // Each pair is saved both ways round, as 36.svg and 63.svg. The names stay distinct
            // only while `mostPips` is a single digit.
            SaveSvg(OutputPath(folder, QString("%1%2.svg").arg(top).arg(bottom)), tileSize,
                    [&](QPainter& p) { DrawTile(p, top, bottom); });
        }
    }
}

}  // namespace

void DrawPieces(const Folders& folders) {
    const QString& root = folders.builtIn;
    SaveDeck(root + "/cards/classic", CardStyle::Classic);
    SaveDeck(root + "/cards/drawn", CardStyle::Drawn);
    SaveSvg(OutputPath(root, "cards/back.svg"), cardSize, DrawCardBack);
    SaveSuits(root + "/suits");
    SaveTiles(root + "/tiles");
    SaveEmblems(root + "/emblems");
    SaveIcons(folders.icons);
    // Type 0 is the unearned trophy, so the loop runs up to and including `trophyTypes`.
    for (int type = 0; type <= trophyTypes; ++type)
        SaveSvg(OutputPath(root, QString("trophies/%1.svg").arg(type)), trophySize,
                [&](QPainter& p) { DrawTrophy(p, type); });
}

}  // namespace tavlo::art
