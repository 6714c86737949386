/*
 * Turns drags, drops and taps on a card into reordering of the hand, selection and moves. It works
 * through the controller, which has to be attached before the first input arrives. While a card is
 * dragged, its tint shows what is within reach and its neighbours make way. On the drop it is
 * offered to a meld, then to the pile, and if neither takes it the hand is tidied at once.
 */
#include "games/zamrok/table/zamrok_card.h"

#include "games/zamrok/table/zamrok_graphics.h"
#include "platform/base/prefs.h"
#include "rooms/seat_map.h"
#include "table/pieces/animated_horizontal_group.h"

namespace tavlo::zamrok {
namespace {

constexpr QSizeF swapReach(50, 100);
constexpr double swapPause = 0.15;
constexpr double doubleTapTime = 0.35;
// A played card waits where it was dropped for its move to come back, but not for a write that has failed.
constexpr double longestWait = 3;

constexpr QColor meldTint(191, 230, 255);
constexpr QColor discardTint(255, 204, 204);

}  // namespace

void ZamrokCard::OnDrag(QPointF pointer) {
    if (!InOwnHand()) return;
    const Node self(this);
    Draggable::OnDrag(pointer);
    // A card that is dragged away leaves the selection, so it cannot be played with the selected
    // ones as well.
    if (controller->selection.IsSelected(self)) controller->selection.OnCardSelected(self, false);
    self.Set("tint", DragTint());
    if (canSwap) SwapWithNeighbour();
}

void ZamrokCard::OnDrop() {
    const Node self(this);
    // Kept by value, because the tidying may run seconds later, when the card may lie elsewhere.
    const Node hand = self.Parent();
    Draggable::OnDrop();
    self.Set("tint", QColor(Qt::white));
    if (PlayWhereDropped()) {
        // Tidying at once would pull the card back to the hand while its move is still under way.
        routines->Invoke([hand] { Tidy(hand); }, longestWait);
    } else {
        Tidy(hand);
    }
}

void ZamrokCard::OnClick() {
    Draggable::OnClick();
    if (!InOwnHand() || !clickable() || !controller->moves.HasDrawn()) return;

    const Node self(this);
    const Duration now = tabletop->clock.Now();
    // Each tap that gets this far is stored, whatever comes of it. With taps at 0, 0.3 and 0.6
    // seconds, the second and the third both count as double taps.
    const std::optional<Duration> before = std::exchange(lastClicked, now);
    const bool doubleTap = before && now - *before < Seconds(doubleTapTime);
    // The throw is tried last, only when the setting allows it. If it is refused, the tap still
    // toggles the selection.
    if (doubleTap && controller->context.prefs.GetInt("double_click") == 1 && controller->moves.Throw(IdOf(self)))
        return;
    controller->selection.OnCardSelected(self, !controller->selection.IsSelected(self));
}

bool ZamrokCard::InOwnHand() {
    const Seat own = controller->context.seats.GetRealIndex();
    // The seat is checked first because a viewer may have none, and then there is no hand to ask
    // for.
    return own.IsValid() && Node(this).Parent() == controller->pieces.Hand(own);
}

std::optional<MeldTarget> ZamrokCard::ClosestMeldGroup() {
    const auto distance = [self = Node(this)](const Node& other) { return Distance(self, other); };
    for (int position = 0; position < seatCount; ++position) {
        const Seat owner = controller->context.seats.UnFixTurn(position);
        for (const Node& meld : controller->pieces.MeldRow(owner).Children()) {
            const std::vector<Node> cards = meld.Children();
            // An empty meld has no card in reach and is passed over, so there is a first and a
            // last card below. The last value tells whether the card is at least as near to the
            // end as to the start; for a meld of one card it is true.
            if (std::ranges::any_of(cards, [&](const Node& card) { return distance(card) < meldRadius; }))
                return MeldTarget{owner, meld.SiblingIndex(), distance(cards.back()) <= distance(cards.front())};
        }
    }
    return std::nullopt;
}

bool ZamrokCard::NearPile() { return Distance(Node(this), controller->pieces.discard) < discardRadius; }

QColor ZamrokCard::DragTint() {
    if (!controller->moves.OnTurn()) return Qt::white;
    // Melds come before the pile here as they do on the drop, so the tint names the place that is
    // tried first.
    if (ClosestMeldGroup()) return meldTint;
    return NearPile() ? discardTint : Qt::white;
}

void ZamrokCard::SwapWithNeighbour() {
    const Node self(this);
    const Node hand = self.Parent();
    // Beyond half the way between two cards, a card would be within reach of both and flit from one place to the other.
    const double step = (width() + hand.Component<AnimatedHorizontalGroup>()->spacing) * hand.Scale();
    // With a step of 80 the reach is 40, and with a step of 120 it is held at 50.
    const double across = std::min(swapReach.width(), step / 2);
    for (const Node& other : hand.Children()) {
        const QPointF apart = other.Position() - self.Position();
        if (other == self || std::abs(apart.x()) >= across || std::abs(apart.y()) >= swapReach.height()) continue;
        self.SetSiblingIndex(other.SiblingIndex());
        Tidy(hand);
        controller->ownHand.OnCardsSwapped();
        // Drag events keep coming while the neighbour is still sliding, so further swaps wait for
        // the pause to end.
        canSwap = false;
        routines->Invoke([this] { canSwap = true; }, swapPause);
        return;
    }
}

bool ZamrokCard::PlayWhereDropped() {
    const CardId card = IdOf(Node(this));
    const std::optional<MeldTarget> target = ClosestMeldGroup();
    // A meld that refuses the card leaves the pile as a second chance if that is near too. Once
    // the meld has taken it, the pile is not tried, so one drop makes at most one move.
    return (target && controller->moves.Add(card, *target)) || (NearPile() && controller->moves.Throw(card));
}

}  // namespace tavlo::zamrok
