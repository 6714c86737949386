#pragma once

#include "core/action.h"
#include "core/seat.h"
#include "games/dominoes/rules/line.h"

// How Dominoes' actions and hand summaries are stored.
namespace tavlo::dominoes {

// The low two bits of an action.
enum class ActionKind { Deal, DrawTile, Play, Unused };
ActionKind KindOf(const Action& action);

struct Move {
    Tile tile;
    End end;

    bool operator==(const Move&) const = default;
};

Action Play(Tile tile, End end);
Move DecodePlay(const Action& action);

// Draws, passes, or hands the opening to the partner: the state decides which.
Action DrawTile();

Action EncodeDeal(std::span<const Tile> order);
// Throws unless every item is a tile, and a different one.
Tiles DecodeDeal(const Action& action);

struct HandSummary {
    static constexpr int bitSize = 7;
    static constexpr int bitsToAndWith = (1 << bitSize) - 1;  // and so the most that a hand can score

    PerSeat<int> points{};
    Seat lastMover{0};
    bool blocked = false;

    static HandSummary Unpack(qint64 packed);
    qint64 Pack() const;

    // None after a blocked line: the best double opens then.
    Seat NextOpener() const { return blocked ? Seat::None() : lastMover; }
};

}  // namespace tavlo::dominoes
