#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/action.h"
#include "core/seat.h"
#include "games/zamrok/rules/melds.h"

namespace tavlo {
class GraphicsController;
}

namespace tavlo::zamrok {

class FiftyWindow;
class ZamrokMatch;

// A meld under a dragged card.
struct MeldTarget {
    Seat owner;
    int index;
    bool closest;  // The card is no farther from the meld's last card than from its first.
};

// Turns the player's wishes into written actions. A wish that the rules refuse writes nothing.
class PlayerMoves : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table owns it")

public:
    PlayerMoves(const GraphicsController& table, FiftyWindow& fifty) : table(table), fifty(fifty) {}

    // The live match. There is one whenever the player may act.
    const ZamrokMatch& Live() const;
    // The player may act, and the hand is being played.
    bool OnTurn() const;
    bool HasDrawn() const;

    Q_INVOKABLE void Vote(bool hak);
    Q_INVOKABLE void TakeFromDeck();
    Q_INVOKABLE void TakeFromPile();
    // Takes back a meld that was laid this turn, or what was added to an older one.
    void MeldClicked(Seat owner, int index);

    // These say whether the move was written.
    bool Lay(const Meld& meld);
    bool Add(CardId card, const MeldTarget& target);
    // A refusal is explained, and may cost a penalty.
    bool Throw(CardId card);

private:
    bool Play(const Action& action);

    const GraphicsController& table;
    FiftyWindow& fifty;
};

}  // namespace tavlo::zamrok
