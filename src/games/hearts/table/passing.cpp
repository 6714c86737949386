#include "games/hearts/table/passing.h"

namespace tavlo::hearts {

void Passing::Prompt(bool show) {
    prompting = show;
    emit changed();
}

void Passing::Toggle(Card card) {
    if (!deesCards.removeOne(card.Id()) && deesCards.size() < cardsPerPass) deesCards << card.Id();
    ShowMeld(deesCards.size() == cardsPerPass);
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
