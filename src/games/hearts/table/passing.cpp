#include "games/hearts/table/passing.h"

namespace tavlo::hearts {

void Passing::Prompt(bool show) {
    prompting = show;
    emit changed();
}

// A fifth card is no choice at all: it leaves the panel as it was, even one hidden while the pass is on its way.
void Passing::Toggle(Card card) {
    if (deesCards.removeOne(card.Id())) return ShowMeld(false);
    if (deesCards.size() == cardsPerPass) return;
    deesCards << card.Id();
    confirming = deesCards.size() == cardsPerPass;
    emit changed();
}

std::optional<Dees> Passing::Chosen() const {
    if (deesCards.size() != cardsPerPass) return std::nullopt;

    Dees dees;
    std::ranges::transform(deesCards, dees.begin(), [](int id) { return Card(id); });
    return dees;
}

void Passing::Forget() {
    deesCards.clear();
    ShowMeld(false);
}

void Passing::ShowMeld(bool show) {
    confirming = show;
    emit changed();
}

}  // namespace tavlo::hearts
