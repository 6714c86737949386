/*
 * Chooses the end by the sign of x alone, then refuses it at a distance of 500 or more, or when
 * CanLay says no; the other end is not tried instead.
 */
#include "games/dominoes/table/drop_target.h"

#include <QLineF>

#include "games/dominoes/rules/turns.h"

namespace tavlo::dominoes {

std::optional<End> EndToJoin(const DominoesMatch& match, Tile tile, QPointF position, const EndPositions& ends) {
    const bool left = position.x() <= 0;
    const End end = left ? End::Left : End::Right;
    const double distance = QLineF(position, left ? ends.left : ends.right).length();
    if (distance >= dropDistance || !CanLay(match, {tile, end})) return std::nullopt;
    return end;
}

}  // namespace tavlo::dominoes
