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

// The end that a tile of the seat on turn joins when it is let go at `position`: the nearer one, if it fits there.
// Between two that are equally near, the half of the screen decides.
std::optional<End> EndToJoin(const DominoesMatch& match, Tile tile, QPointF position, const EndPositions& ends);

}  // namespace tavlo::dominoes
