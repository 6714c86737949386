/*
 * Makes the card and meld nodes, moves cards between hands, melds and the pile, and turns nodes
 * back into card ids. A move gives the card its new parent and its new face in one step, since the
 * same card may be hidden in one place and open in another, and a joker may change what it stands
 * for. The moves do not lay the group out again; that is left to Arrange and Tidy.
 */
#include "games/zamrok/table/table_pieces.h"

#include "platform/engine/stage.h"
#include "rooms/seat_map.h"
#include "table/pieces/animated_horizontal_group.h"
#include "table/table_context.h"

namespace tavlo::zamrok {
namespace {

// Only the top card can ever be taken, so the pile keeps just enough to look like one.
constexpr int tallestPile = 8;

void Place(const Node& card, const Node& group, CardId id, bool faceUp) {
    card.SetParent(group);
    CardItem::Of(card)->SetCard(id.Id(), faceUp);
}

}  // namespace

TablePieces::TablePieces(const TableContext& context, const Tabletop& tabletop, const Node& graphics)
    : discard(graphics.Find("discard")),
      context(context),
      graphics(graphics),
      cards(context, tabletop, "Tavlo/Games/Zamrok/PlayingCard.qml") {}

bool TablePieces::ShowsHand(Seat seat) const { return seat == context.seats.GetGraphicalIndex(); }

Node TablePieces::NewCard(CardId card, bool faceUp, const Node& parent) {
    const Node made = cards.Make(card.Id(), faceUp, parent);
    // Sent once the card has its parent and face, so a listener gets a finished card.
    emit CardMade(made);
    return made;
}

Node TablePieces::NewMeld(Seat owner) {
    const Node meld = context.stage.GetTemplates().Instantiate("Tavlo/Games/Zamrok/TableMeld.qml", MeldRow(owner));
    // The index is asked for at the tap and not when the meld is made, so it stays right if the
    // row changes in between.
    connect(meld.Component<AnimatedHorizontalGroup>(), &AnimatedHorizontalGroup::clicked, this,
            [this, owner, meld] { emit MeldTapped(owner, meld.SiblingIndex()); });
    return meld;
}

void TablePieces::MoveToHand(const Node& card, Seat seat, std::optional<CardId> taken) const {
    // The held form is what goes into the hand, so it is also what is compared with the taken
    // card. Without a taken card this clears an outline left from before.
    const CardId held = IdOf(card).AsHeld();
    Place(card, Hand(seat), held, ShowsHand(seat));
    card.Set("marked", held == taken);
}

void TablePieces::MoveToPile(const Node& card) {
    Place(card, discard, IdOf(card), true);
    // The first child is the lowest card and the last one is the top. When a ninth card lands, the
    // lowest is recycled and eight remain.
    if (discard.ChildCount() > tallestPile) cards.Recycle(discard.Child(0));
}

Node TablePieces::At(const QString& container, Seat seat) const {
    return graphics.Find(container + '/' + QString::number(context.seats.FixTurn(seat)));
}

CardId IdOf(const Node& card) {
    const CardItem* item = CardItem::Of(card);
    if (!item) throw std::runtime_error("A card is missing from the table");
    return CardId(item->id());
}

Cards HeldBy(const Node& group) {
    Cards held;
    for (const int id : IdsIn(group)) held.emplace_back(id);
    return held;
}

void MoveToMeld(const Node& card, const Node& meld, CardId entry) {
    if (!meld) throw std::runtime_error("A meld is missing from the table");
    Place(card, meld, entry, true);
}

void Arrange(const Node& group, const Cards& order) {
    std::vector<Node> unplaced = group.Children();
    int index = 0;
    for (const CardId id : order) {
        // Ids with no card in the group are passed over without using up a place: for the order A,
        // B, C and a group of C and A, A goes to 0 and C to 1. A placed card leaves the list, so a
        // repeated id finds the next node.
        const auto card = std::ranges::find(unplaced, id, IdOf);
        if (card == unplaced.end()) continue;
        card->SetSiblingIndex(index++);
        unplaced.erase(card);
    }
    Tidy(group);
}

void Tidy(const Node& group) {
    if (auto* layout = group.Component<AnimatedHorizontalGroup>()) layout->OnChildrenUpdated();
}

}  // namespace tavlo::zamrok
