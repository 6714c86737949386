#pragma once

#include <QPointF>

#include <optional>

#include "games/dominoes/rules/line.h"

namespace tavlo::dominoes {

class DominoesMatch;

// A dragged tile joins an end only when it is closer than this.
inline constexpr double dropDistance = 500;

// Where a line's two end tiles lie on the canvas. Both are the board's centre while it is empty.
struct EndPositions {
    QPointF left;
    QPointF right;
};

// The end that a tile of the seat on turn joins when it is let go at `position`: the left one in the left half of the
// screen (its middle included), the right one in the right half, if the tile fits it and lies near enough to it. Where
// the line has curled round, an end in the other half is reached from the middle.
std::optional<End> EndToJoin(const DominoesMatch& match, Tile tile, QPointF position, const EndPositions& ends);

}  // namespace tavlo::dominoes
