#include "games/zamrok/rules/meld_search.h"

#include "games/zamrok/rules/arrangements.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <tuple>

namespace tavlo::zamrok {
namespace {

// A bit for each card id. All jokers share one, so only one group of a collection can hold any.
using CardSet = std::uint64_t;

CardSet Bit(CardId card) { return CardSet{1} << (card.IsFreeJoker() ? cardsPerDeck : card.Id()); }

struct Group {
    Meld cards;
    CardSet ids = 0;
    int value = 0;
};

// A valid group repeats nothing but jokers, so its ids and its length tell it from any other.
bool GroupInList(CardSet ids, std::size_t length, const std::vector<Group>& groups) {
    return std::ranges::any_of(groups,
                               [&](const Group& known) { return known.ids == ids && known.cards.size() == length; });
}

void Offer(std::span<const CardId> cards, std::vector<Group>& groups) {
    if (MeldValid(cards, true) == MeldKind::none) return;
    CardSet ids = 0;
    for (const CardId card : cards) ids |= Bit(card);
    if (GroupInList(ids, cards.size(), groups)) return;
    Meld meld(cards.begin(), cards.end());
    const int value = GetValueReal(meld);
    groups.push_back({std::move(meld), ids, value});
}

// Each plain card once, highest id first. Every ace sorts as the ace of diamonds, above the king of clubs, so the
// robot sees an ace in a run only in those two places.
Cards DistinctDescending(const Cards& cards) {
    Cards distinct;
    distinct.reserve(cards.size());
    for (const CardId card : cards)
        if (!card.IsFreeJoker() && !Holds(distinct, card)) distinct.push_back(card);
    std::ranges::stable_sort(distinct, std::greater{},
                             [](CardId card) { return card.RankIndex() == CardId::ace ? cardsPerSuit : card.Id(); });
    return distinct;
}

void OfferRuns(const Cards& cards, std::vector<Group>& groups) {
    const Cards distinct = DistinctDescending(cards);
    for (std::size_t first = 0; first < distinct.size(); ++first) {
        const std::size_t longest = std::min(maxNewMeldLength, distinct.size() - first);
        for (std::size_t length = minMeldLength; length <= longest; ++length)
            Offer(std::span(distinct).subspan(first, length), groups);
    }
}

// Offers a shape of up to four cards itself, then what is left of a larger one without each card in turn.
void OfferSets(const Cards& shape, std::vector<Group>& groups) {
    if (shape.size() > maxNewMeldLength) return;
    if (shape.size() <= maxSetLength) Offer(shape, groups);
    if (shape.size() <= minMeldLength) return;
    for (std::size_t leftOut = 0; leftOut < shape.size(); ++leftOut) {
        Cards rest = shape;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(leftOut));
        OfferSets(rest, groups);
    }
}

std::vector<Group> CandidateGroups(const Cards& cards) {
    std::vector<Group> groups;
    OfferRuns(cards, groups);
    for (int rank = 0; rank < cardsPerSuit; ++rank) OfferSets(GetShapeDowns(cards, rank), groups);
    return groups;
}

// Groups that share no card id.
struct Collection {
    std::array<const Group*, maxMeldsPerSeat> groups{};
    std::size_t groupCount = 0;
    std::size_t cardCount = 0;
    CardSet ids = 0;
    int value = 0;

    bool CanMerge(const Group& group) const {
        return (ids & group.ids) == 0 && cardCount + group.cards.size() <= handSize;
    }

    Collection With(const Group& group) const {
        Collection merged{groups, groupCount + 1, cardCount + group.cards.size(), ids | group.ids, value + group.value};
        merged.groups[groupCount] = &group;
        return merged;
    }

    // Going out beats any value; among equals, fewer groups are better.
    auto Merit() const {
        const bool goesOut = cardCount == handSize;
        return std::tuple(goesOut, goesOut ? 0 : value, maxMeldsPerSeat - groupCount);
    }
};

// Groups are merged in increasing order only, so each collection comes up once, and the earliest wins a tie.
struct Search {
    std::size_t cardsHeld = 0;
    CardSet required = 0;
    std::size_t mostGroups = maxMeldsPerSeat;
    Collection best{};

    void Extend(const Collection& collection, std::span<const Group> groups) {
        if (collection.groupCount >= mostGroups) return;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (!collection.CanMerge(groups[i])) continue;
            const Collection merged = collection.With(groups[i]);
            const bool eligible = merged.cardCount < cardsHeld && (merged.ids & required) == required;
            if (eligible && merged.Merit() > best.Merit()) best = merged;
            Extend(merged, groups.subspan(i + 1));
        }
    }
};

}  // namespace

Melds FindBestGroup(const Cards& myCards, std::optional<CardId> mustInclude, std::size_t mostGroups) {
    const std::vector<Group> groups = CandidateGroups(myCards);
    Search search{myCards.size(), mustInclude ? Bit(*mustInclude) : 0, std::min(mostGroups, maxMeldsPerSeat)};
    search.Extend({}, groups);

    Melds best;
    for (const Group* group : std::span(search.best.groups).first(search.best.groupCount)) best.push_back(group->cards);
    return best;
}

Cards GetShapeDowns(const Cards& cards, int rank) {
    Cards shape;
    shape.reserve(cards.size());
    for (const CardId card : cards)
        if (card.IsFreeJoker() || card.RankIndex() == rank) shape.push_back(card);
    return shape;
}

int GetValueReal(const Meld& group) {
    if (!Holds(group, CardId::FreeJoker())) return MeldValue(group);
    int best = 0;
    for (const Meld& arrangement : GetCandidates(group)) best = std::max(best, MeldValue(arrangement));
    return best;
}

std::size_t CardCount(const Melds& groups) {
    std::size_t count = 0;
    for (const Meld& group : groups) count += group.size();
    return count;
}

}  // namespace tavlo::zamrok
