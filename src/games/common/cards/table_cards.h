#pragma once

#include <QObject>

#include "games/common/cards/card_item.h"
#include "platform/base/routine.h"

namespace tavlo {

class AccountState;
struct TableContext;

// Makes and finds the cards of one table.
class TableCards : public QObject {
    Q_OBJECT

public:
    TableCards(const TableContext& context, const Tabletop& tabletop,
               QString cardPrefab = "Tavlo/Games/Common/TableCard.qml");

    // A new card at the centre of `parent`, in the face style of the player's account. It is one made ahead when
    // there is one.
    Node Make(int id, bool faceUp, const Node& parent);
    // Makes cards ahead, one a frame, so that a deal or a draw only has to move them: enough for the next `ahead` that
    // are asked for, and then always `spares`. They wait hidden under `beside`, and go with it.
    void Stock(int ahead, int spares, const Node& beside);
    // Takes back a card at rest that the table no longer shows, to hand it out again. It is destroyed when the stock
    // holds enough, and so is one that the player touched last, which picking prefers.
    void Recycle(const Node& card);
    // The card of that id in a hand. Of two alike it is the one that the player touched last. Throws without one.
    Node Pick(const Node& hand, int id) const;

signals:
    // A card was tapped, wherever it lies.
    void Tapped(tavlo::CardItem* card);

private:
    Node Create(const Node& parent);
    Node TakeStocked();
    Routine StockUp();

    const TableContext& context;
    const Tabletop& tabletop;
    QString cardPrefab;
    Node shelf;
    std::vector<Node> stocked;
    // How many should be waiting now.
    int wanted = 0;
    int sparesKept = 0;
    RoutineHandle stocking;
    Routines routines;
};

// Whether the player's account has chosen the classic face. The cards that a panel draws follow it as a hand's do.
bool ClassicFace(const TableContext& context);
bool ClassicFace(const AccountState& account);

// The container's cards, in order, without its other children.
std::vector<CardItem*> CardsIn(const Node& container);
std::vector<int> IdsIn(const Node& container);
// Whether it holds exactly these cards, in any order.
bool Holds(const Node& container, const std::vector<int>& ids);

// Hands a card to another group, which carries it to its place, and turns it if need be.
void MoveCard(const Node& card, const Node& group, bool faceUp);

}  // namespace tavlo
