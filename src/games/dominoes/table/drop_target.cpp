#include "games/dominoes/table/drop_target.h"

#include <QLineF>

#include "games/dominoes/rules/turns.h"

namespace tavlo::dominoes {

std::optional<End> EndToJoin(const DominoesMatch& match, Tile tile, QPointF position, const EndPositions& ends) {
    const double toLeft = QLineF(position, ends.left).length();
    const double toRight = QLineF(position, ends.right).length();
    const bool left = toLeft == toRight ? position.x() <= 0 : toLeft < toRight;
    const End end = left ? End::Left : End::Right;
    if (std::min(toLeft, toRight) >= dropDistance || !CanLay(match, {tile, end})) return std::nullopt;
    return end;
}

}  // namespace tavlo::dominoes
