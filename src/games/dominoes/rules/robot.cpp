/*
 * Picks the robot's move from its hand and the line alone, without looking ahead.
 */
#include "games/dominoes/rules/robot.h"

namespace tavlo::dominoes {

namespace {

// Yields only tiles that IsCardAllowedFirst accepts, and nothing if the hand is empty or holds
// just 77.
std::optional<Move> GetOpening(std::span<const Tile> hand) {
    for (const Tile tile : openingDoubles) {
        if (Holds(hand, tile)) return Move{tile, End::Left};
    }
    for (const Tile tile : hand) {
        if (tile != doubleBlank) return Move{tile, End::Left};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Move> GetMove(std::span<const Tile> hand, std::span<const Tile> line) {
    const std::optional<Ends> ends = GetEnds(line);
    if (!ends) return GetOpening(hand);
    // The end outranks the hand's order: with 3 and 5 open, a hand of 15, 13 lays 13 on the left.
    for (const End end : {End::Left, End::Right}) {
        for (const Tile tile : hand) {
            if (TileContains(ends->At(end), tile)) return Move{tile, end};
        }
    }
    return std::nullopt;
}

}  // namespace tavlo::dominoes
