#pragma once

#include <QObject>

#include "core/seat.h"
#include "games/common/cards/table_cards.h"
#include "games/zamrok/rules/melds.h"

namespace tavlo::zamrok {

// The cards of the table and the places that hold them: a hand and a row of melds for each seat, and the pile.
class TablePieces : public QObject {
    Q_OBJECT

public:
    TablePieces(const TableContext& context, const Tabletop& tabletop, const Node& graphics);

    Node Hand(Seat seat) const { return At("cards", seat); }
    Node MeldRow(Seat seat) const { return At("melds", seat); }
    // Only the hand that the table is seen from lies face up.
    bool ShowsHand(Seat seat) const;

    Node NewCard(CardId card, bool faceUp, const Node& parent);
    // Has the cards of the next deal made ahead, in the frames before it, and then a few for the draws.
    void StockForDeal() { cards.Stock(dealtCards, drawSpares, graphics); }
    // An empty meld at the end of the owner's row.
    Node NewMeld(Seat owner);
    // Throws when the seat's hand does not hold it.
    Node Pick(Seat seat, CardId card) const { return cards.Pick(Hand(seat), card.Id()); }

    // A joker is free again in a hand. The card is outlined if it is the one that was `taken` from the pile.
    void MoveToHand(const Node& card, Seat seat, std::optional<CardId> taken = {}) const;
    // The pile's lowest card goes back to the stock when it grows too tall.
    void MoveToPile(const Node& card);

    const Node discard;

signals:
    void CardMade(const tavlo::Node& card);
    void MeldTapped(tavlo::Seat owner, int index);

private:
    // Every seat's hand and the first turn's extra card.
    static constexpr int dealtCards = seatCount * static_cast<int>(handSize) + 1;
    static constexpr int drawSpares = 2;

    Node At(const QString& container, Seat seat) const;

    const TableContext& context;
    Node graphics;
    TableCards cards;
};

// Throws for a node that is no card.
CardId IdOf(const Node& card);
Cards HeldBy(const Node& group);

// Lays a card face up in a meld, where a joker becomes the `entry` that it stands for.
void MoveToMeld(const Node& card, const Node& meld, CardId entry);
// Puts a group's cards in this order.
void Arrange(const Node& group, const Cards& order);
// Carries a group's cards to their places.
void Tidy(const Node& group);

}  // namespace tavlo::zamrok
