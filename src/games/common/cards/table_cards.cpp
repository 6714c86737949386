#include "games/common/cards/table_cards.h"

#include <algorithm>
#include <stdexcept>

#include "core/account_state.h"
#include "platform/engine/stage.h"
#include "table/pieces/tabletop.h"
#include "table/table_context.h"

namespace tavlo {
namespace {

constexpr int classicStyle = 0;

}  // namespace

TableCards::TableCards(const TableContext& context, const Tabletop& tabletop, QString cardPrefab)
    : context(context), tabletop(tabletop), cardPrefab(std::move(cardPrefab)) {}

Node TableCards::Make(int id, bool faceUp, const Node& parent) {
    const Node node = context.stage.GetTemplates().Instantiate(cardPrefab, parent, {{"classic", ClassicFace(context)}});
    CardItem* card = CardItem::Of(node);
    if (!card) throw std::runtime_error("No card can be made from " + cardPrefab.toStdString());
    card->SetCard(id, faceUp);
    node.SetLocalPosition({});
    connect(card, &Draggable::Clicked, this, [this, card] { emit Tapped(card); });
    return node;
}

Node TableCards::Pick(const Node& hand, int id) const {
    const CardItem* touched = CardItem::Of(tabletop.lastDragged);
    if (touched && touched->id() == id && tabletop.lastDragged.Parent() == hand) return tabletop.lastDragged;
    for (CardItem* card : CardsIn(hand)) {
        if (card->id() == id) return Node(card);
    }
    throw std::runtime_error(QString("Card %1 is not in %2").arg(QString::number(id), hand.Name()).toStdString());
}

bool ClassicFace(const AccountState& account) {
    const auto me = account.myAccount();
    return me && me->cards == classicStyle;
}

bool ClassicFace(const TableContext& context) { return ClassicFace(context.account); }

std::vector<CardItem*> CardsIn(const Node& container) {
    std::vector<CardItem*> cards;
    for (const Node& child : container.Children()) {
        if (CardItem* card = CardItem::Of(child)) cards.push_back(card);
    }
    return cards;
}

std::vector<int> IdsIn(const Node& container) {
    std::vector<int> ids;
    for (const CardItem* card : CardsIn(container)) ids.push_back(card->id());
    return ids;
}

bool Holds(const Node& container, const std::vector<int>& ids) {
    return std::ranges::is_permutation(IdsIn(container), ids);
}

void MoveCard(const Node& card, const Node& group, bool faceUp) {
    card.SetParent(group);
    if (CardItem* item = CardItem::Of(card)) item->SetCard(item->id(), faceUp);
}

}  // namespace tavlo
