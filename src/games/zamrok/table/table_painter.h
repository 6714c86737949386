#pragma once

#include "core/seat.h"
#include "platform/base/routine.h"

namespace tavlo {
class GraphicsController;
}

namespace tavlo::zamrok {

class Fittings;
class OwnHand;
class TablePieces;
class ZamrokMatch;

// Draws a whole state at once, empties the table, and checks it against a state.
class TablePainter {
public:
    TablePainter(const GraphicsController& table, TablePieces& pieces, Fittings& fittings, OwnHand& ownHand);

    // A redraw in mid-hand keeps the pile, since a state knows only its top card.
    void Clear(bool anim, bool withPile);
    // Onto a cleared table.
    void Draw(const ZamrokMatch& match);
    bool Displays(const ZamrokMatch& match) const;

private:
    void DrawSeat(const ZamrokMatch& match, Seat seat);
    void DrawPile(const ZamrokMatch& match);
    void DrawVotes(const ZamrokMatch& match);
    bool DisplaysSeat(const ZamrokMatch& match, Seat seat) const;
    bool DisplaysPile(const ZamrokMatch& match) const;
    bool DisplaysVotes(const ZamrokMatch& match) const;

    const GraphicsController& table;
    TablePieces& pieces;
    Fittings& fittings;
    OwnHand& ownHand;
    Routines routines;
};

}  // namespace tavlo::zamrok
