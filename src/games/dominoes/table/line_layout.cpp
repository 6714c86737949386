/*
 * Computes a centre and an orientation for each tile of a line, from the order of the tiles and a
 * LineShape alone. LayOutLine centres the main row on the origin, then moves two cursors from the
 * row's left edge, one towards each end of the line. PlaceHorizontally tells which region a
 * position falls in, Onward the direction of that region, and GenerateFlipSequence which way round
 * the tile lies.
 */
#include "games/dominoes/table/line_layout.h"

#include <algorithm>

namespace tavlo::dominoes {
namespace {

constexpr int quarters = 4;

Orientation Turned(Orientation from, int quarterTurns) {
    return static_cast<Orientation>((static_cast<int>(from) + quarterTurns) % quarters);
}

Orientation Opposite(Orientation orientation) { return Turned(orientation, 2); }

// Indexed by Orientation, so the steps must keep the order of that enum.
QPointF Towards(Orientation heading) {
    constexpr QPointF steps[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    return steps[static_cast<int>(heading)];
}

// The way from a region's tiles to their neighbours nearer the right end.
Orientation Onward(Placement region) {
    switch (region) {
        case Placement::MainRow: return Orientation::Right;
        case Placement::LeftColumn:
        case Placement::RightColumn: return Orientation::Up;
        case Placement::LeftSpiralRow:
        case Placement::RightSpiralRow: return Orientation::Left;
        default: return Orientation::Down;
    }
}

// A double lies across the line.
double Along(Tile tile) { return IsDouble(tile) ? tileWidth : tileLength; }
double Across(Tile tile) { return IsDouble(tile) ? tileLength : tileWidth; }

// The open end of a growing stretch of tiles.
struct Cursor {
    QPointF tip;
    Orientation heading;
    Tile last;

    // Round a corner, the next tile lies against the side of the last one's outer half.
    void Head(Orientation next) {
        if (next == heading) return;
        // `tip` is the middle of the last tile's outer edge. After a plain tile laid to the right
        // with that edge at x = 140, turning up moves it from (140, 0) to (105, 35): onto the
        // upper side, with the next tile flush with the edge.
        tip += Towards(next) * Across(last) / 2 - Towards(heading) * tileWidth / 2;
        heading = next;
    }

    QPointF Lay(Tile tile) {
        const QPointF half = Towards(heading) * Along(tile) / 2;
        tip += 2 * half;
        last = tile;
        return tip - half;
    }
};

}  // namespace

QSizeF SizeOf(Orientation orientation) {
    const QSizeF upright(tileWidth, tileLength);
    return orientation == Orientation::Up || orientation == Orientation::Down ? upright : upright.transposed();
}

Placement PlaceHorizontally(int position, int count, LineShape shape) {
    // With 11 tiles and tableShape, 3 lie outside: rowStart is 2 and rowEnd 10, so positions 0 and
    // 1 go to the left column and 10 to the right one.
    const int outside = std::max(0, count - shape.maxR);
    const int rowStart = (outside + 1) / 2;  // The left side takes the odd tile.
    const int rowEnd = count - outside / 2;
    if (position >= rowStart && position < rowEnd) return Placement::MainRow;

    const bool left = position < rowStart;
    const int fromRow = left ? rowStart - 1 - position : position - rowEnd;
    if (fromRow < shape.maxC) return left ? Placement::LeftColumn : Placement::RightColumn;
    if (fromRow < shape.maxC + shape.maxRR) return left ? Placement::LeftSpiralRow : Placement::RightSpiralRow;
    return left ? Placement::LeftSpiralColumn : Placement::RightSpiralColumn;
}

std::vector<bool> GenerateFlipSequence(std::span<const Tile> line) {
    std::vector<bool> flips(line.size());
    if (line.size() < 2) return flips;
    const std::size_t last = line.size() - 1;
    // Each tile but the last is judged by its right neighbour: 2-5 before 2-1 is flipped, because
    // its 5 is not on 2-1.
    for (std::size_t i = 0; i < last; ++i)
        flips[i] = !IsDouble(line[i]) && !TileContains(line[i].Second(), line[i + 1]);
    flips[last] = !TileContains(line[last].First(), line[last - 1]);
    return flips;
}

std::vector<TilePlace> LayOutLine(std::span<const Tile> line, LineShape shape) {
    if (line.empty()) return {};
    const int count = static_cast<int>(line.size());
    const auto regionOf = [&](int position) { return PlaceHorizontally(position, count, shape); };

    // Needs a maxR of at least 1, or no position would be in the main row.
    int rowStart = 0;
    while (regionOf(rowStart) != Placement::MainRow) ++rowStart;
    double rowLength = 0;
    for (const Tile tile : line.subspan(rowStart, std::min(count, shape.maxR))) rowLength += Along(tile);

    const std::vector<bool> flips = GenerateFlipSequence(line);
    std::vector<TilePlace> places(line.size());
    const auto lay = [&](Cursor& cursor, int position) {
        const Orientation onward = Onward(regionOf(position));
        // The left stretch is laid from the row outwards, against the way in which the line runs.
        cursor.Head(position < rowStart ? Opposite(onward) : onward);
        const Orientation lying = flips[position] ? Opposite(onward) : onward;
        // A double is turned a quarter to the left in the rows, and to the right in the columns.
        const bool inRow = onward == Orientation::Left || onward == Orientation::Right;
        places[position] = {cursor.Lay(line[position]),
                            IsDouble(line[position]) ? Turned(lying, inRow ? 1 : 3) : lying};
    };

    Cursor right{{-rowLength / 2, 0}, Orientation::Right, line[rowStart]};
    // Copied before any tile is laid, while right.tip is still the row's left edge.
    Cursor left{right.tip, Orientation::Left, line[rowStart]};
    for (int position = rowStart; position < count; ++position) lay(right, position);
    for (int position = rowStart - 1; position >= 0; --position) lay(left, position);
    return places;
}

}  // namespace tavlo::dominoes
