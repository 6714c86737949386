/*
 * Works out which numbers a line leaves open and which tiles may go on it, from the order of the
 * tiles alone.
 */
#include "games/dominoes/rules/line.h"

#include <algorithm>

namespace tavlo::dominoes {

// Returns the number that does not touch the neighbour: 36 beside 13 joins at the 3 and leaves 6
// open.
int GetEndNumber(Tile tile, Tile neighbour) {
    if (IsDouble(neighbour)) return tile.Second() == neighbour.First() ? tile.First() : tile.Second();
    return TileContains(tile.First(), neighbour) ? tile.Second() : tile.First();
}

std::optional<Ends> GetEnds(std::span<const Tile> line) {
    if (line.empty()) return std::nullopt;
    if (line.size() == 1) return Ends{line.front().First(), line.front().Second()};
    return Ends{GetEndNumber(line.front(), line[1]), GetEndNumber(line.back(), line[line.size() - 2])};
}

bool CanPlay(std::span<const Tile> line, std::span<const Tile> hand) {
    const std::optional<Ends> ends = GetEnds(line);
    // An empty line has no ends and accepts any hand, even an empty one.
    return !ends || std::ranges::any_of(hand, [&](Tile tile) {
        return TileContains(ends->left, tile) || TileContains(ends->right, tile);
    });
}

// A hand whose only double is 77 may open with any tile that is not a double.
bool IsCardAllowedFirst(Tile tile, std::span<const Tile> hand) {
    if (IsDouble(tile)) return tile != doubleBlank;
    return std::ranges::none_of(hand, [](Tile held) { return IsDouble(held) && held != doubleBlank; });
}

}  // namespace tavlo::dominoes
