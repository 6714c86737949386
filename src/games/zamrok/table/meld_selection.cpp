/*
 * Keeps the tapped cards and offers the melds they can form. Each tap updates the card's look,
 * works out the arrangements from the live match and passes them to the options node. Choosing an
 * option works them out again and lays the one at that index.
 */
#include "games/zamrok/table/meld_selection.h"

#include "games/zamrok/rules/arrangements.h"
#include "games/zamrok/rules/legality.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/table/player_moves.h"
#include "games/zamrok/table/table_pieces.h"

namespace tavlo::zamrok {
namespace {

constexpr std::size_t mostOptions = 5;

void SetSelected(const Node& card, bool selected) {
    card.Set("shaded", selected);
    card.Set("raised", selected);
}

}  // namespace

bool MeldSelection::IsSelected(const Node& card) const {
    return std::ranges::find(selectedCards, card) != selectedCards.end();
}

// With four cards in hand at most three can be selected. Deselecting has no such limit.
void MeldSelection::OnCardSelected(const Node& card, bool selected) {
    if (!selected) {
        std::erase(selectedCards, card);
    } else if (selectedCards.size() < std::min(maxNewMeldLength, moves.Live().Hand().size() - 1)) {
        selectedCards.push_back(card);
    }
    // Asks the list and not the argument, so a card refused for lack of room is drawn as
    // unselected.
    SetSelected(card, IsSelected(card));
    SetMelds(Arrangements());
}

void MeldSelection::ClearSelection() {
    for (const Node& card : std::exchange(selectedCards, {})) SetSelected(card, false);
    HideOptions();
}

void MeldSelection::LayOption(int index) {
    const Melds arrangements = Arrangements();
    // The match may have changed since the options were shown, so the index is checked against the
    // fresh list. The options stay if the move is refused.
    if (index < std::ssize(arrangements) && moves.Lay(arrangements[index])) HideOptions();
}

Melds MeldSelection::Arrangements() const {
    Meld meld;
    std::ranges::transform(selectedCards, std::back_inserter(meld), IdOf);
    if (!moves.HasDrawn() || !CanMeld(moves.Live(), meld)) return {};
    Melds arrangements = GetCandidates(meld);
    arrangements.resize(std::min(arrangements.size(), mostOptions));
    return arrangements;
}

void MeldSelection::SetMelds(const Melds& arrangements) {
    if (arrangements == shownOptions) return;
    shownOptions = arrangements;
    QVariantList options;
    for (const Meld& meld : arrangements) {
        QVariantList ids;
        for (const CardId card : meld) ids << card.Id();
        options << QVariantMap{{"cards", ids}, {"points", MeldValue(meld)}};
    }
    meldOptions.Set("options", options);
}

}  // namespace tavlo::zamrok
