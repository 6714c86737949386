#pragma once

#include "games/dominoes/table/drop_target.h"
#include "platform/base/routine.h"
#include "platform/engine/node.h"

namespace tavlo {
class Tabletop;
}

namespace tavlo::dominoes {

// The line of play on the table. The children of `middles` are its tiles from left to right, a guide among them.
class DominoesBoard {
public:
    DominoesBoard(Node middles, const Tabletop& tabletop);

    // Takes a tile from wherever it is and carries it to that end.
    void Add(const Node& tile, End end);
    // Carries every tile to its place, and gives the board the scale for its length.
    void OnChildrenUpdated();
    // Where the end tiles come to rest. A guide is left out, so that showing one never moves the ends.
    EndPositions GetEnds() const;

    const Node middles;

private:
    const Tabletop& tabletop;
    Routines routines;
};

}  // namespace tavlo::dominoes
