/*
 * Keeps a stock of finished cards so that handing one out can cost a move instead of a QML
 * instantiation. Stock sets the target and starts the StockUp routine, Make takes from the stock
 * and restarts that routine when it falls short, and Recycle feeds cards back. These share the
 * stock and its target, while the free functions below read cards straight from the node tree.
 */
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
    : context(context), tabletop(tabletop), cardPrefab(std::move(cardPrefab)), routines(context.clock) {}

Node TableCards::Make(int id, bool faceUp, const Node& parent) {
    Node node = TakeStocked();
    if (node) {
        // Just as a card made here would be: its local turn and scale are still those it was made with.
        node.SetParent(parent, Node::Keep::LocalPlace);
        node.Set("classic", ClassicFace(context));
    } else {
        node = Create(parent);
    }
    CardItem::Of(node)->SetCard(id, faceUp);
    node.SetLocalPosition({});
    // The target shrinks by one for each card handed out until only the spares are left. Once
    // Stock(10, 2) has ten cards waiting, eight calls bring both down to 2 with no refill; the
    // ninth leaves one card against a target of 2, and the routine starts again.
    wanted = std::max(sparesKept, wanted - 1);
    if (std::ssize(stocked) < wanted && !stocking.Running()) stocking = routines.Start(StockUp());
    return node;
}

void TableCards::Stock(int ahead, int spares, const Node& beside) {
    if (!shelf) {
        auto* item = new QQuickItem(beside.Item());
        item->setParentItem(beside.Item());
        // Hiding this item hides the cards put under it, so they need no visibility change of
        // their own.
        item->setVisible(false);
        shelf = Node(item);
    }
    sparesKept = spares;
    wanted = std::max(ahead, spares);
    if (!stocking.Running()) stocking = routines.Start(StockUp());
}

void TableCards::Recycle(const Node& card) {
    CardItem* item = CardItem::Of(card);
    // A draw takes a spare, which is made again at once, before the discard that gives one back.
    const bool full = std::ssize(stocked) >= wanted + sparesKept;
    // Before the first Stock there is no shelf, so the card is destroyed. With a target and spares
    // of 2 each, up to four cards may wait.
    if (!shelf || !item || full || !item->clickable() || card == tabletop.lastDragged) return card.Destroy();
    card.SetParent(shelf, Node::Keep::LocalPlace);
    card.SetLocalRotation(0);
    card.SetLocalScale(1);
    item->Clear();
    stocked.push_back(card);
}

Node TableCards::Create(const Node& parent) {
    const Node node = context.stage.GetTemplates().Instantiate(cardPrefab, parent, {{"classic", ClassicFace(context)}});
    CardItem* card = CardItem::Of(node);
    if (!card) throw std::runtime_error("No card can be made from " + cardPrefab.toStdString());
    // Connected here and not in Make, so that a card handed out a second time still emits Tapped
    // once per click.
    connect(card, &Draggable::Clicked, this, [this, card] { emit Tapped(card); });
    return node;
}

Node TableCards::TakeStocked() {
    while (!stocked.empty()) {
        const Node card = stocked.back();
        stocked.pop_back();
        // A stocked card may have been destroyed along with the shelf's parent; its node then
        // tests false and is dropped.
        if (card) return card;
    }
    return {};
}

// Each card takes a good part of a frame to make, so it is made in a frame of its own, and never in the one that asked.
Routine TableCards::StockUp() {
    for (;;) {
        co_await NextFrame();
        // Dead nodes go before the count, or they would pass for waiting cards and end the routine
        // too early.
        std::erase_if(stocked, [](const Node& card) { return !card; });
        if (!shelf || std::ssize(stocked) >= wanted) co_return;
        stocked.push_back(Create(shelf));
    }
}

Node TableCards::Pick(const Node& hand, int id) const {
    const CardItem* touched = CardItem::Of(tabletop.lastDragged);
    // The parent is compared too, since the card touched last may have left this hand.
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
    // Repeats count: {5, 5, 7} does not match {5, 7, 7}.
    return std::ranges::is_permutation(IdsIn(container), ids);
}

void MoveCard(const Node& card, const Node& group, bool faceUp) {
    card.SetParent(group);
    if (CardItem* item = CardItem::Of(card)) item->SetCard(item->id(), faceUp);
}

}  // namespace tavlo
