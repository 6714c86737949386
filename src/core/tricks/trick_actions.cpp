/*
 * Converts a deal between its card order and the stored action, and draws orders that a game
 * accepts. DecodeDeal undoes EncodeDeal and lets IsWholeDeck judge the result.
 */
#include "core/tricks/trick_actions.h"

#include <bitset>

#include "core/codec.h"
#include "core/shuffle.h"
#include "platform/base/value.h"

namespace tavlo {

DealtHand HandOf(const DealOrder& order, Seat seat) {
    // Seat 2 gets positions 26 to 38. The result is a view, so `order` must outlive it.
    return std::span(order).subspan(seat.Index() * cardsPerHand).first<cardsPerHand>();
}

bool IsWholeDeck(const DealOrder& order) {
    std::bitset<cardsPerDeck> seen;
    for (const Card card : order) {
        // An invalid card has no bit here. With 52 places for 52 bits, a duplicate or an invalid
        // card leaves some bit unset.
        if (card.IsValid()) seen[card.Id()] = true;
    }
    return seen.all();
}

// There is no limit on the tries, so `accepts` must be able to say yes to some order.
DealOrder ShuffleUntil(bool (*accepts)(const DealOrder&), Random& random) {
    DealOrder sorted;
    for (int id = 0; id < cardsPerDeck; ++id) sorted[id] = Card(id);

    while (true) {
        const DealOrder order = ShuffleArray(sorted, random);
        if (accepts(order)) return order;
    }
}

Action EncodeDeal(const DealOrder& order) {
    std::array<int, cardsPerDeck> ids;
    std::ranges::transform(order, ids.begin(), &Card::Id);
    return Action(CompressList(ids, cardIdBits, static_cast<int>(TrickAction::Deal), trickKindBits));
}

DealOrder DecodeDeal(const Action& action) {
    const std::vector<int> ids = DecompressString(action.Text(), trickKindBits, cardIdBits);
    DealOrder order;
    // Ids beyond the deck's size are ignored.
    for (std::size_t i = 0; i < std::min(ids.size(), order.size()); ++i) order[i] = Card(ids[i]);
    if (!IsWholeDeck(order)) throw DecodeError(QStringLiteral("the deal %1 is not a whole deck").arg(action.Text()));
    return order;
}

}  // namespace tavlo
