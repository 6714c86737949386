#pragma once

#include "core/seat.h"
#include "platform/base/routine.h"

namespace tavlo {
class GraphicsController;
class Node;
struct TableContext;
}  // namespace tavlo

namespace tavlo::zamrok {

class Fittings;
class MeldSelection;
class OwnHand;
class TablePieces;
class ZamrokMatch;

// Shows one action by moving the cards from where they lay before it. Throws when a card is not where it should be.
class ActionAnimator {
public:
    ActionAnimator(const GraphicsController& table, TablePieces& pieces, Fittings& fittings, OwnHand& ownHand,
                   MeldSelection& selection);

    // `shown` is the state after the action. A deal needs a cleared table.
    Routine Animate(std::shared_ptr<const ZamrokMatch> shown);

private:
    // The state of these three is kept alive by Animate.
    Routine ShowDeal(const ZamrokMatch* match);
    Routine ShowVote(const ZamrokMatch* match);
    Routine ShowInvalidDiscard(const ZamrokMatch* match);

    void ShowDrawDeck(const ZamrokMatch& match);
    void ShowDrawDiscard(const ZamrokMatch& match);
    void ShowDiscard(const ZamrokMatch& match, Seat discarder);
    void ShowMeld(const ZamrokMatch& match);
    void ShowAddition(const ZamrokMatch& match);
    void ShowTakeBack(const ZamrokMatch& match);
    void ReturnExtras(const ZamrokMatch& match, Seat owner);
    void RestoreJokers(const ZamrokMatch& match, Seat owner);
    void AnnouncePenalty(const ZamrokMatch& match) const;

    const GraphicsController& table;
    const TableContext& context;
    TablePieces& pieces;
    Fittings& fittings;
    OwnHand& ownHand;
    MeldSelection& selection;
};

}  // namespace tavlo::zamrok
