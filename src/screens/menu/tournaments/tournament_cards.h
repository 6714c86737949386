#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <memory>
#include <vector>

#include "platform/base/instant.h"
#include "screens/menu/tournaments/tournament_rows.h"
#include "ui/lists/row_model.h"

namespace tavlo {

class Tournament;
struct MenuContext;

// The cards of "Tournaments", one for each delivered tournament, in the order delivered: its name, who may enter, what
// it pays, its state, and what the player can do next and when.
class TournamentCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tournaments page owns its cards")
    Q_PROPERTY(tavlo::Rows* tournaments READ Tournaments CONSTANT)

public:
    explicit TournamentCards(const MenuContext& context) : context(context) {}

    std::shared_ptr<const Tournament> Find(const QString& id) const;
    // Until the first list comes.
    void ShowLoading();
    // When the list cannot be asked for; the cards last shown stay.
    void ShowFailed();
    void Show(std::vector<std::shared_ptr<const Tournament>> delivered);
    // Again from the list last delivered, so that the countdowns move on.
    void RefreshTournaments();

private:
    Rows* Tournaments() { return &rows; }
    TournamentRow RowOf(const Tournament& tournament, Instant now) const;

    const MenuContext& context;
    // The list as the listener delivered it last.
    std::vector<std::shared_ptr<const Tournament>> cachedTournaments;
    RowModel<TournamentRow> rows{&TournamentRow::id};
};

}  // namespace tavlo
