#pragma once

#include <QObject>

#include <optional>

#include "games/dominoes/rules/line.h"
#include "platform/base/routine.h"
#include "platform/engine/node.h"

namespace tavlo {
class GraphicsController;
}

namespace tavlo::dominoes {

class DominoesBoard;
class DominoesTile;

// Lets the player drag a tile to the line: a guide shows where it would go, and letting go plays it.
class TileDrag : public QObject {
public:
    TileDrag(const GraphicsController& table, DominoesBoard& board);

    // For as long as it stays in the player's hand.
    void Enable(DominoesTile& tile);
    void RemoveGuide();

private:
    void UpdateStatus(DominoesTile& tile);
    void OnDrop(DominoesTile& tile);
    std::optional<End> EndUnder(DominoesTile& tile) const;
    void CreateGuide(DominoesTile& tile, End end);
    Routine TurnLikeGuide(Node tile);

    const GraphicsController& table;
    DominoesBoard& board;
    Node guide;
    End guideEnd = End::Left;
    RoutineHandle turning;
    Routines routines;
};

}  // namespace tavlo::dominoes
