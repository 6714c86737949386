#pragma once

#include <QString>

#include <array>
#include <compare>
#include <span>
#include <vector>

namespace tavlo::dominoes {

// A tile's numbers are written 1 to 7, the blank being 7.
inline constexpr int blank = 7;

// A tile of the double-six set. Its code is 10 x its lower number + its higher one, so blank-six is 67.
class Tile {
public:
    constexpr explicit Tile(int code) : code(code) {}
    constexpr Tile(int first, int second) : code(first * base + second) {}
    // For codes that another player wrote: throws unless the code is one of the 28.
    static Tile Decode(int code);

    constexpr int Code() const { return code; }
    constexpr int First() const { return code / base; }
    constexpr int Second() const { return code % base; }

    constexpr auto operator<=>(const Tile&) const = default;

private:
    static constexpr int base = 10;
    int code;
};

using Tiles = std::vector<Tile>;

inline constexpr Tile doubleBlank(blank, blank);
// The doubles that may open a hand, the best first.
inline constexpr std::array openingDoubles{Tile(66), Tile(55), Tile(44), Tile(33), Tile(22), Tile(11)};

constexpr bool IsDouble(Tile tile) { return tile.First() == tile.Second(); }
constexpr bool TileContains(int number, Tile tile) { return tile.First() == number || tile.Second() == number; }

bool Holds(std::span<const Tile> hand, Tile tile);
// "13,33,36", for messages.
QString JoinCodes(std::span<const Tile> tiles);

// Pips: a blank counts nothing, but the double blank counts `blankScore`.
int GetDominoValue(Tile tile, int blankScore);
int GetTotalValue(std::span<const Tile> tiles, int blankScore);

}  // namespace tavlo::dominoes
