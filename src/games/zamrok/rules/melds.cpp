/*
 * Decides what counts as a meld and what it is worth. Shape boils the cards down to two counts and
 * two bit masks, so their order never matters, and both MeldValid and Fits judge through it.
 */
#include "games/zamrok/rules/melds.h"

#include <bit>

namespace tavlo::zamrok {
namespace {

// All that decides whether cards form a meld.
class Shape {
public:
    explicit Shape(std::span<const CardId> cards) {
        for (const CardId card : cards) Add(card);
    }

    // A placed joker counts as the card it stands for; only free jokers are left to fill gaps.
    void Add(CardId card) {
        if (card.IsFreeJoker()) {
            ++jokers;
            return;
        }
        ++realCards;
        suits |= 1u << card.SuitIndex();
        ranks |= 1u << card.RankIndex();
    }

    MeldKind Kind() const {
        if (realCards == 0 || Length() < minMeldLength) return MeldKind::none;
        // One suit can only make a run, so a single card with two free jokers is a run and not a
        // set.
        if (std::has_single_bit(suits)) return IsRun() ? MeldKind::run : MeldKind::none;
        return IsSet() ? MeldKind::set : MeldKind::none;
    }

private:
    std::size_t Length() const { return static_cast<std::size_t>(realCards + jokers); }

    bool IsSet() const {
        return std::has_single_bit(ranks) && Length() <= maxSetLength && std::popcount(suits) == realCards;
    }

    bool IsRun() const {
        constexpr unsigned lowAce = 1u << CardId::ace;
        constexpr unsigned highAce = 1u << cardsPerSuit;
        if (std::popcount(ranks) != realCards) return false;
        // The ace is tried low at position 0, then high at 13. Q K A has ten gaps with the ace low
        // and none with it high; K A 2 fails both ways.
        return Gaps(ranks) <= jokers || ((ranks & lowAce) && Gaps(ranks ^ lowAce ^ highAce) <= jokers);
    }

    // Counts the holes between the lowest and highest position: 5 6 8 gives 8 - 4 - 3 = 1. Needs a
    // real card, which Kind has ensured.
    int Gaps(unsigned positions) const {
        return static_cast<int>(std::bit_width(positions)) - std::countr_zero(positions) - realCards;
    }

    int realCards = 0;
    int jokers = 0;
    unsigned suits = 0;
    unsigned ranks = 0;
};

}  // namespace

MeldKind MeldValid(std::span<const CardId> cards, bool lengthLimit) {
    if (lengthLimit && cards.size() > maxNewMeldLength) return MeldKind::none;
    return Shape(cards).Kind();
}

// Puts no cap on a run's length, so callers must check it.
bool Fits(const Meld& meld, CardId card) {
    Shape extended(meld);
    extended.Add(card);
    return extended.Kind() != MeldKind::none || FreesJoker(meld, card);
}

bool FreesJoker(const Meld& meld, CardId card) { return card.IsPlain() && Holds(meld, card.AsJoker()); }

// Entries compare by id, so a joker and the card it stands for differ. If ♣5 ♧6 ♣7 became ♣5 ♣6 ♣7
// ♣8, the added cards are ♣6 and ♣8, and one joker is owed.
TakeBack ChangesSince(const Meld& committed, const Meld& current) {
    TakeBack changes;
    for (const CardId entry : current) {
        if (Holds(committed, entry)) continue;
        changes.added.push_back(entry);
        if (FreesJoker(committed, entry)) ++changes.jokersRestored;
    }
    return changes;
}

// Place the jokers first: a free one would score 10, as an ace.
int MeldValue(const Meld& meld) {
    int value = 0;
    for (const CardId card : meld) value += card.MeldPoints();
    return value;
}

int MeldValue(const Melds& melds) {
    int value = 0;
    for (const Meld& meld : melds) value += MeldValue(meld);
    return value;
}

}  // namespace tavlo::zamrok
