#pragma once

#include "games/common/cards/card_item.h"
#include "games/zamrok/table/player_moves.h"

namespace tavlo::zamrok {

class ZamrokGraphics;

// A card of the table. One in the player's own hand is tapped to select it, and dragged along the hand, onto a meld
// or onto the pile.
class ZamrokCard : public tavlo::CardItem {
    Q_OBJECT
    QML_ELEMENT

public:
    // How near, on the canvas, a dropped card must be to the pile or to a card of a meld.
    static constexpr double discardRadius = 200;
    static constexpr double meldRadius = 200;
    // As PlayingCard.qml has it: as high as it is in the player's hand, and scaled down elsewhere.
    static constexpr double height = 280;

    using CardItem::CardItem;

    void Attach(ZamrokGraphics& table) { controller = &table; }

protected:
    void OnDrag(QPointF pointer) override;
    void OnDrop() override;
    void OnClick() override;

private:
    bool InOwnHand();
    // The first meld within reach, counted by screen position, even when another is nearer.
    std::optional<MeldTarget> ClosestMeldGroup();
    bool NearPile();
    QColor DragTint();
    void SwapWithNeighbour();
    bool PlayWhereDropped();

    ZamrokGraphics* controller = nullptr;
    bool canSwap = true;
};

}  // namespace tavlo::zamrok
