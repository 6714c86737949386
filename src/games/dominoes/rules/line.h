#pragma once

#include "games/dominoes/rules/tile.h"

#include <optional>

// The line of play is a list of tiles from its left end to its right. How each is turned follows from its neighbours.
namespace tavlo::dominoes {

enum class End { Left, Right };

// The numbers that the line leaves open.
struct Ends {
    int left;
    int right;

    int At(End end) const { return end == End::Left ? left : right; }
    bool operator==(const Ends&) const = default;
};

// The number that `tile` leaves open at an end of the line, where it lies beside `neighbour`.
int GetEndNumber(Tile tile, Tile neighbour);
// Nothing for an empty line. A single tile has its first number on the left.
std::optional<Ends> GetEnds(std::span<const Tile> line);

// Whether the hand has any tile to lay. Every hand can open: with which tile is IsCardAllowedFirst's matter.
bool CanPlay(std::span<const Tile> line, std::span<const Tile> hand);
// A hand opens with a double if it has one, but never with the double blank.
bool IsCardAllowedFirst(Tile tile, std::span<const Tile> hand);

}  // namespace tavlo::dominoes
