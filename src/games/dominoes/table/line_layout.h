#pragma once

#include <QPointF>
#include <QSizeF>

#include "games/dominoes/rules/tile.h"

// Where the tiles of a line lie. The middle of the line is a row; the rest winds round it in two hooks, down, right
// and up from its left end, and up, left and down from its right end. The same tiles always give the same picture.
namespace tavlo::dominoes {

inline constexpr double tileWidth = 70;
inline constexpr double tileLength = 140;

// Where the half with the tile's second number points. Each is a quarter turn further counter-clockwise.
enum class Orientation { Up, Left, Down, Right };

constexpr double AngleOf(Orientation orientation) { return 90.0 * static_cast<int>(orientation); }
QSizeF SizeOf(Orientation orientation);

enum class Placement {
    MainRow,
    LeftColumn,
    LeftSpiralRow,
    LeftSpiralColumn,
    RightColumn,
    RightSpiralRow,
    RightSpiralColumn,
};

// How many tiles the main row, each side column and each spiral row hold.
struct LineShape {
    int maxR = 4;
    int maxC = 4;
    int maxRR = 4;

    // The length of a line whose columns are full.
    constexpr int ThroughColumns() const { return maxR + 2 * maxC; }
};

// Wide and low, like the table: a whole set fits without reaching the spiral columns.
inline constexpr LineShape tableShape{.maxR = 8, .maxC = 2, .maxRR = 8};

// From the board's centre, with y up.
struct TilePlace {
    QPointF centre;
    Orientation orientation = Orientation::Up;

    bool operator==(const TilePlace&) const = default;
};

Placement PlaceHorizontally(int position, int count, LineShape shape);
// For each tile, whether its second number faces the left end of the line rather than the right.
std::vector<bool> GenerateFlipSequence(std::span<const Tile> line);
std::vector<TilePlace> LayOutLine(std::span<const Tile> line, LineShape shape);

}  // namespace tavlo::dominoes
