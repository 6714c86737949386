/*
 * Orders hands without adding or losing a card, either by suit or rank or after a remembered list.
 */
#include "games/zamrok/table/hand_order.h"

namespace tavlo::zamrok {

Cards OptionSort(Cards cards, Sorting sorting) {
    if (sorting != Sorting::bySuit && sorting != Sorting::byRank) return cards;
    std::ranges::stable_sort(cards, std::greater(), [sorting](CardId card) {
        const int suit = card.SuitIndex();
        const int number = card.ToCard().GetNumber();
        const bool joker = !card.IsPlain();
        return sorting == Sorting::bySuit ? std::tuple(joker, suit, number) : std::tuple(joker, number, suit);
    });
    return cards;
}

Cards AffinitySort(Cards cards, const Cards& affinityList) {
    Cards sorted;
    // Each listed card takes one copy from the hand. A listed card no longer held is skipped, and
    // an unlisted second copy lands at the end.
    for (const CardId card : affinityList)
        if (RemoveOne(cards, card)) sorted.push_back(card);
    sorted.insert(sorted.end(), cards.begin(), cards.end());
    return sorted;
}

}  // namespace tavlo::zamrok
