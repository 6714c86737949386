#pragma once

#include <memory>

#include "platform/base/instant.h"
#include "platform/base/routine.h"
#include "screens/menu/shell/menu_page.h"
#include "screens/menu/tournaments/tournament_rows.h"
#include "ui/lists/row_model.h"

namespace tavlo {

class PlayerProfilePage;
class Tournament;
struct TournamentMatch;

// "Tournaments": the newest knockouts, each a card that says what the player can do next and when; and
// "TournamentView", the bracket of one, from which the player enters a table, watches one or sees its replay.
class TournamentsPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::Rows* tournaments READ Tournaments CONSTANT)
    Q_PROPERTY(QString selectedName MEMBER selectedName NOTIFY viewChanged)
    Q_PROPERTY(QVariantList rounds MEMBER rounds NOTIFY viewChanged)
    Q_PROPERTY(bool nextShown READ NextShown NOTIFY viewChanged)
    Q_PROPERTY(bool timeShown MEMBER timeShown NOTIFY viewChanged)
    Q_PROPERTY(tavlo::Text timeText MEMBER timeText NOTIFY viewChanged)

public:
    TournamentsPage(MenuShell& shell, PlayerProfilePage& profiles);

    void OnOpened() override;
    // Back from a profile: the listener stopped when the panel was covered.
    void OnUncovered() override { OnOpened(); }
    void OnLeft(const QString& newTop) override;

    void RefreshTournaments();
    void SetupTournamentView();

    Q_INVOKABLE void OpenTournament(const QString& id);
    Q_INVOKABLE void OpenTable(int round, int table);
    Q_INVOKABLE void OpenSeat(int round, int table, int seat);
    Q_INVOKABLE void JoinNextMatch();

signals:
    void viewChanged();

private:
    Rows* Tournaments() { return &tournaments; }
    bool NextShown() const { return !myNextMatch.isEmpty(); }

    void OnTournaments(const std::vector<std::shared_ptr<const Tournament>>& delivered);
    TournamentRow RowOf(const Tournament& tournament, Instant now) const;
    void Register(const Tournament& tournament);
    void PayFee(const QString& id, qint64 checksum, int fee);
    void Join(const QString& roomId);
    const TournamentMatch* TableAt(int round, int table) const;
    void ShowNextRound(const Text& wording);
    Routine RefreshPeriodically();

    PlayerProfilePage& profiles;
    RowModel<TournamentRow> tournaments{&TournamentRow::id};
    std::vector<std::shared_ptr<const Tournament>> cachedTournaments;
    std::shared_ptr<const Tournament> selectedTournament;
    QString selectedName;
    QVariantList rounds;
    QString myNextMatch;
    bool timeShown = false;
    Text timeText;
    int tournamentRefreshCounter = 0;
    Routines routines;
    RoutineHandle refresher;
};

}  // namespace tavlo
