#pragma once

#include <memory>

#include "platform/base/routine.h"
#include "screens/menu/shell/menu_page.h"
#include "screens/menu/tournaments/tournament_bracket.h"
#include "screens/menu/tournaments/tournament_cards.h"
#include "screens/menu/tournaments/tournament_registration.h"

namespace tavlo {

class PlayerProfilePage;
class Tournament;

// "Tournaments" and "TournamentView": the listener while either is on top, what a tap on a card does, and the rhythm on
// which the cards and the bracket's countdown move on without new data.
class TournamentsPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::TournamentCards* cards READ Cards CONSTANT)
    Q_PROPERTY(tavlo::TournamentBracket* bracket READ Bracket CONSTANT)

public:
    TournamentsPage(MenuShell& shell, PlayerProfilePage& profiles);

    void OnOpened() override;
    // Back from a profile, to either panel: the listener stopped when the profile covered it.
    void OnUncovered() override { Listen(); }
    void OnLeft(const QString& newTop) override;

    // A tap on a card: by the tournament's state, a banner, the registration or its bracket.
    Q_INVOKABLE void OpenTournament(const QString& id);

private:
    TournamentCards* Cards() { return &cards; }
    TournamentBracket* Bracket() { return &bracket; }

    // A fresh snapshot costs little. A refusal shows the list as failed.
    void Listen();
    void OnTournaments(const std::vector<std::shared_ptr<const Tournament>>& delivered);
    Routine RefreshPeriodically();

    TournamentCards cards{context};
    TournamentRegistration registration{shell};
    TournamentBracket bracket;
    int tournamentRefreshCounter = 0;
    Routines routines;
    RoutineHandle refresher;
};

}  // namespace tavlo
