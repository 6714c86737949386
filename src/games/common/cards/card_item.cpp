/*
 * Keeps which card an item shows and how it looks, and sends one lookChanged after a whole change.
 */
#include "games/common/cards/card_item.h"

#include "table/pieces/tabletop.h"

namespace tavlo {

CardItem::CardItem(QQuickItem* parent) : Draggable(parent) { setImplicitSize(size.width(), size.height()); }

void CardItem::SetCard(int id, bool faceUp) {
    // Must be worked out before the old id and side are overwritten.
    const bool turned = cardId >= 0 && faceUp != shown;
    cardId = id;
    shown = faceUp;
    shaded = marked = raised = false;
    tint = Qt::white;
    setObjectName(QString::number(id));
    // A card being dragged keeps the tag it has.
    if (!dragging()) Node(this).SetTag(faceUp ? QString(mineTag) : "other");
    emit lookChanged();
    if (turned && !tabletop->immediate) emit flipped();
}

void CardItem::Clear() {
    cardId = -1;
    shown = shaded = marked = raised = false;
    tint = Qt::white;
    lastClicked.reset();
    setObjectName({});
    emit lookChanged();
}

}  // namespace tavlo
