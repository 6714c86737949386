#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/seat.h"
#include "games/zamrok/rules/card_id.h"
#include "platform/engine/node.h"

namespace tavlo {
struct TableContext;
}

namespace tavlo::zamrok {

class TablePieces;
class ZamrokMatch;

// Keeps the viewer's hand in the order that they gave it. The match itself is never sorted.
class OwnHand : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table owns it")

public:
    OwnHand(const TableContext& context, const TablePieces& pieces) : context(context), pieces(pieces) {}

    // A seat's cards as they are to be laid out. A deal starts the viewer's order afresh.
    Cards InOrder(const ZamrokMatch& match, Seat seat);

    Q_INVOKABLE void SortCardsGraphically();
    void OnCardsSwapped();

private:
    Node Hand() const;
    Cards Sorted(const Cards& cards) const;

    const TableContext& context;
    const TablePieces& pieces;
    Cards affinityList;
};

}  // namespace tavlo::zamrok
