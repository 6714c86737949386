#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "games/zamrok/rules/melds.h"
#include "platform/engine/node.h"

namespace tavlo::zamrok {

class PlayerMoves;

// The cards that the player has tapped, and the ways in which they can be laid.
class MeldSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table owns it")

public:
    MeldSelection(PlayerMoves& moves, const Node& meldOptions) : moves(moves), meldOptions(meldOptions) {}

    bool IsSelected(const Node& card) const;
    // A selection holds five cards at most, and always leaves one to discard.
    void OnCardSelected(const Node& card, bool selected);
    void ClearSelection();
    void HideOptions() { SetMelds({}); }

    // The selection stays, so that it is these very cards that are seen to be laid.
    Q_INVOKABLE void LayOption(int index);

private:
    Melds Arrangements() const;
    void SetMelds(const Melds& arrangements);

    PlayerMoves& moves;
    Node meldOptions;
    std::vector<Node> selectedCards;
    // Those on show. Every action hides them, and mostly there are none to hide.
    Melds shownOptions;
};

}  // namespace tavlo::zamrok
