/*
 * Remembers the viewer's card order as a list of ids and applies it whenever a hand is laid out.
 * Sorting and swapping replace the list; the match's cards are only read.
 */
#include "games/zamrok/table/own_hand.h"

#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/table/hand_order.h"
#include "games/zamrok/table/table_pieces.h"
#include "platform/base/prefs.h"
#include "rooms/seat_map.h"
#include "table/table_context.h"

namespace tavlo::zamrok {

Cards OwnHand::InOrder(const ZamrokMatch& match, Seat seat) {
    if (!pieces.ShowsHand(seat)) return match.cards[seat];
    // Later calls keep this list, so cards gained since then follow at the end.
    if (match.action == Event::deal) affinityList = Sorted(match.cards[seat]);
    return AffinitySort(match.cards[seat], affinityList);
}

void OwnHand::SortCardsGraphically() {
    affinityList = Sorted(HeldBy(Hand()));
    Arrange(Hand(), affinityList);
}

void OwnHand::OnCardsSwapped() { affinityList = HeldBy(Hand()); }

Node OwnHand::Hand() const {
    const Seat viewer = context.seats.GetGraphicalIndex();
    // Without a valid viewer seat there is no hand, hence the empty node.
    return viewer.IsValid() ? pieces.Hand(viewer) : Node();
}

Cards OwnHand::Sorted(const Cards& cards) const {
    return OptionSort(cards, static_cast<Sorting>(context.prefs.GetInt("sorting")));
}

}  // namespace tavlo::zamrok
