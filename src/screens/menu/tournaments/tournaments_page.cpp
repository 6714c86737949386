#include "screens/menu/tournaments/tournaments_page.h"

#include "core/banners.h"
#include "rooms/room_controller.h"
#include "rooms/tournament.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

const QString listName = QStringLiteral("Tournaments");
const QString viewName = QStringLiteral("TournamentView");
constexpr int refreshSteps = 60;

}  // namespace

TournamentsPage::TournamentsPage(MenuShell& shell, PlayerProfilePage& profiles)
    : MenuPage(shell, listName, "TournamentsPanel.qml"), bracket(shell, profiles), routines(context.clock) {
    AddPanel(viewName, "TournamentViewPanel.qml");
    shell.entries.Add({.place = MenuPlace::Online,
                       .order = 30,
                       .name = listName,
                       .captionId = "tournaments",
                       .hintId = "tournaments_hint",
                       .glyph = "emoji_events"});
    connect(&context.rooms.listings, &Listings::TournamentsChanged, this, &TournamentsPage::OnTournaments);
}

void TournamentsPage::OnOpened() {
    // The bracket opens from the list, whose listener goes on feeding it.
    if (shell.navigation.TopPanel() != viewName) Listen();
}

void TournamentsPage::Listen() {
    // Cards shown before keep counting down, whatever the listener's fate.
    if (!refresher.Running()) refresher = routines.Start(RefreshPeriodically());
    if (!context.rooms.listings.ListenToTournaments()) return cards.ShowFailed();
    cards.ShowLoading();
}

void TournamentsPage::OnLeft(const QString& newTop) {
    if (newTop.contains("Tournament")) return;
    context.rooms.listings.StopTournamentListener();
    refresher.Stop();
}

void TournamentsPage::OnTournaments(const std::vector<TournamentPtr>& delivered) {
    cards.Show(delivered);
    // Going back to the list keeps the selection, so that the view comes back as it was.
    const TournamentPtr& selected = bracket.selectedTournament();
    if (!selected) return;
    if (TournamentPtr same = cards.Find(selected->id)) bracket.SetupTournamentView(std::move(same));
}

void TournamentsPage::OpenTournament(const QString& id) {
    const TournamentPtr tournament = cards.Find(id);
    if (!tournament) return;
    switch (tournament->State(context.rooms.time.GetCalibratedTime())) {
        case Tournament::Stage::Announced:
            return context.banners.ShowBanner({"Tournament isn't open yet", "الدوري لم يفتح بعد"});
        case Tournament::Stage::Closed:
            return context.banners.ShowBanner({"Tournament will start soon", "الدوري سيبدأ قريبا"});
        case Tournament::Stage::Registering: return registration.Register(*tournament);
        case Tournament::Stage::Running:
        case Tournament::Stage::Ended:
            bracket.SetupTournamentView(tournament);
            shell.navigation.NavigateTo(viewName);
            return;
    }
}

// Every 60th fixed step spent on either panel, wherever the count stood when the player last left them.
Routine TournamentsPage::RefreshPeriodically() {
    for (;;) {
        co_await FixedStep();
        if (!shell.navigation.TopPanel().contains("Tournament")) continue;
        if (++tournamentRefreshCounter < refreshSteps) continue;
        bracket.ShowNextRound();
        cards.RefreshTournaments();
        tournamentRefreshCounter = 0;
    }
}

}  // namespace tavlo
