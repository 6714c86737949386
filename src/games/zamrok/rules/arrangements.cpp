#include "games/zamrok/rules/arrangements.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "platform/base/value.h"

namespace tavlo::zamrok {
namespace {

constexpr int two = 1;
constexpr int three = 2;

bool HoldsRank(const Meld& meld, int rank) {
    return std::ranges::any_of(meld, [rank](CardId card) { return card.RankIndex() == rank; });
}

bool HoldsFace(const Meld& meld, CardId face) {
    return std::ranges::any_of(meld, [face](CardId card) { return card.Plain() == face; });
}

// Highest card first, the ace above the king unless the run reaches down to the three.
Meld InRunOrder(Meld meld) {
    const int aceLift = HoldsRank(meld, three) ? 0 : cardsPerSuit;
    std::ranges::stable_sort(meld, std::greater{}, [aceLift](CardId card) {
        return card.Plain().Id() + (card.RankIndex() == CardId::ace ? aceLift : 0);
    });
    return meld;
}

// Suits downwards, starting below the missing one, so that red and black alternate.
Meld InSetOrder(Meld meld) {
    unsigned suits = 0;
    for (const CardId card : meld) suits |= 1u << card.SuitIndex();
    const int missing = std::countr_one(suits);
    std::ranges::stable_sort(meld, std::greater{}, [missing](CardId card) {
        return card.Plain().Id() + (card.SuitIndex() < missing ? cardsPerDeck : 0);
    });
    return meld;
}

Meld InDisplayOrder(const Meld& meld) {
    const bool isShortSet = meld.size() == minMeldLength && meld[0].SuitIndex() != meld[1].SuitIndex();
    return isShortSet ? InSetOrder(meld) : InRunOrder(meld);
}

// The cards that a run lacks, as jokers, from the ace above the king down to the ace below the two.
Meld OpenPlaces(const Meld& real) {
    Meld places;
    places.reserve(cardsPerSuit + 1);
    for (int position = cardsPerSuit; position >= 0; --position) {
        const CardId face = CardId::Of(real.front().SuitIndex(), position % cardsPerSuit);
        if (!HoldsFace(real, face)) places.push_back(face.AsJoker());
    }
    return places;
}

// The jokers slide down the open places side by side.
void AddRunPlacements(const Meld& real, std::size_t jokers, Melds& found) {
    if (real.size() + jokers > maxRunLength) throw DecodeError("Execution never ends!");
    const Meld places = OpenPlaces(real);
    Meld run = real;
    for (std::size_t first = 0; first + jokers <= places.size(); ++first) {
        run.resize(real.size());
        for (const CardId joker : std::span(places).subspan(first, jokers)) run.push_back(joker);
        if (MeldValid(run, false) == MeldKind::none) continue;
        // The ace has two places, so a run can come up twice.
        if (Meld ordered = InRunOrder(run); std::ranges::find(found, ordered) == found.end())
            found.push_back(std::move(ordered));
    }
}

void AddSetPlacements(const Meld& real, std::size_t length, Melds& found) {
    Meld fullSet;
    for (int suit = 0; suit < suitCount; ++suit) {
        const CardId face = CardId::Of(suit, real.front().RankIndex());
        fullSet.push_back(HoldsFace(real, face) ? face : face.AsJoker());
    }
    if (length == maxSetLength) {
        found.emplace_back(fullSet.rbegin(), fullSet.rend());
        return;
    }
    for (const CardId leftOut : fullSet) {
        if (leftOut.IsPlain()) continue;
        Meld set = fullSet;
        std::erase(set, leftOut);
        found.push_back(InSetOrder(std::move(set)));
    }
}

// The arrangements of a meld on the table with one more card; its jokers go on standing for what they stood for.
Melds ExtendedCandidates(const Meld& meld, CardId card) {
    Meld faces(meld.size() + 1, card);
    std::ranges::transform(meld, faces.begin(), &CardId::Plain);
    Melds candidates = GetCandidates(faces);
    for (Meld& candidate : candidates)
        for (CardId& entry : candidate)
            if (FreesJoker(meld, entry)) entry = entry.AsJoker();
    if (candidates.empty()) throw DecodeError("No meld candidates");
    return candidates;
}

// The placement of a joker as the ace is listed first even where it is shown last, below the two.
bool HasJokerBelowTwo(const Meld& run) {
    const auto isAceJoker = [](CardId card) { return card.IsPlacedJoker() && card.RankIndex() == CardId::ace; };
    return HoldsRank(run, two) && std::ranges::any_of(run, isAceJoker);
}

}  // namespace

Melds GetCandidates(const Meld& meld) {
    Meld real = meld;
    const std::size_t jokers = std::erase(real, CardId::FreeJoker());
    if (jokers == 0) return {InDisplayOrder(meld)};
    if (real.empty()) return {};

    const auto allShare = [&real](auto trait) {
        return std::ranges::adjacent_find(real, std::not_equal_to{}, trait) == real.end();
    };
    Melds found;
    if (allShare(&CardId::SuitIndex)) AddRunPlacements(real, jokers, found);
    if (allShare(&CardId::RankIndex) && meld.size() <= maxSetLength) AddSetPlacements(real, meld.size(), found);
    return found;
}

CardId Newcomer(const Meld& grown, const Meld& before) {
    const auto found = std::ranges::find_if(grown, [&before](CardId entry) { return !Holds(before, entry); });
    if (found == grown.end()) throw DecodeError("The meld already holds that card");
    return *found;
}

Meld WithCardAdded(const Meld& meld, CardId card, bool closest) {
    Meld grown = meld;
    if (FreesJoker(meld, card)) {
        *std::ranges::find(grown, card.AsJoker()) = card;
        return grown;
    }
    const Melds candidates = ExtendedCandidates(meld, card);
    if (MeldValid(meld, true) == MeldKind::set) {
        grown.push_back(card.IsFreeJoker() ? Newcomer(candidates.front(), meld) : card);
        return grown;
    }
    if (candidates.size() == 1) return candidates.front();
    return candidates[closest != HasJokerBelowTwo(candidates.front()) ? 1 : 0];
}

}  // namespace tavlo::zamrok
