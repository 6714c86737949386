#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <optional>

#include "games/hearts/rules/pass.h"

namespace tavlo::hearts {

// The player's choice of the cards to pass, with the prompt for it and the panel that confirms it.
class Passing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool prompting READ Prompting NOTIFY changed)
    // The ids of the chosen cards, in the order chosen.
    Q_PROPERTY(QList<int> deesCards MEMBER deesCards NOTIFY changed)
    Q_PROPERTY(bool confirming MEMBER confirming NOTIFY changed)
    Q_PROPERTY(int cardsPerPass READ CardsPerPass CONSTANT)

public:
    static int CardsPerPass() { return cardsPerPass; }

    bool Prompting() const { return prompting; }
    void Prompt(bool show);
    // Takes a chosen card back, or chooses another while there is room for it; the fourth brings up the panel.
    void Toggle(Card card);
    bool IsChosen(Card card) const { return deesCards.contains(card.Id()); }
    // Nothing until four cards are chosen.
    std::optional<Dees> Chosen() const;
    void Forget();
    void ShowMeld(bool show);

signals:
    // The panel was tapped.
    void confirmed();
    void changed();

private:
    QList<int> deesCards;
    bool prompting = false;
    bool confirming = false;
};

}  // namespace tavlo::hearts
