/*
 * Checks tile codes from outside, and searches, prints and counts the pips of lists of tiles.
 */
#include "games/dominoes/rules/tile.h"

#include "platform/base/value.h"

#include <QStringList>

#include <algorithm>

namespace tavlo::dominoes {

// The constructor accepts any number, so stored codes must come through here: 63 fails because its
// lower number is not first, and 18 because 8 is above the blank.
Tile Tile::Decode(int code) {
    const Tile tile(code);
    if (tile.First() < 1 || tile.First() > tile.Second() || tile.Second() > blank)
        throw DecodeError(QStringLiteral("there is no tile %1").arg(code));
    return tile;
}

bool Holds(std::span<const Tile> hand, Tile tile) { return std::ranges::find(hand, tile) != hand.end(); }

QString JoinCodes(std::span<const Tile> tiles) {
    QStringList codes;
    for (const Tile tile : tiles) codes.append(QString::number(tile.Code()));
    return codes.join(u',');
}

int GetDominoValue(Tile tile, int blankScore) {
    // The remainder turns the blank's 7 into 0, so 67 counts 6.
    return tile == doubleBlank ? blankScore : tile.First() % blank + tile.Second() % blank;
}

int GetTotalValue(std::span<const Tile> tiles, int blankScore) {
    int total = 0;
    for (const Tile tile : tiles) total += GetDominoValue(tile, blankScore);
    return total;
}

}  // namespace tavlo::dominoes
