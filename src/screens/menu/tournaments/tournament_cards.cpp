/*
 * Keeps the tournaments last delivered and makes a card's row from each. Show replaces the list
 * and RefreshTournaments rebuilds the rows from it, so that states and countdowns follow the clock
 * without a new delivery. RowOf derives the state from the time it is given and chooses the label,
 * the button and the countdown to match. The loading and failed states appear only while there are
 * no rows.
 */
#include "screens/menu/tournaments/tournament_cards.h"

#include <array>

#include "core/account_state.h"
#include "core/ranks.h"
#include "core/texts/remaining_time.h"
#include "core/texts/text_format.h"
#include "rooms/room_controller.h"
#include "rooms/tournament.h"
#include "screens/menu/shell/menu_context.h"
#include "ui/text/figures.h"

namespace tavlo {
namespace {

struct StateLabel {
    Text text;
    double hue;  // In degrees.
};

// By the tournament's state.
const std::array<StateLabel, 5> stateLabels{{
    {{"NEW", "جديد"}, 45},
    {{"OPEN", "مفتوح"}, 120},
    {{"FULL", "مكتمل"}, 30},
    {{"IN PROGRESS", "جاري"}, 180},
    {{"ENDED", "انتهى"}, 0},
}};

// d/M/yyyy without leading zeros, in local time.
QString ShortDate(Instant time) { return ToDateTime(time).toLocalTime().toString("d/M/yyyy"); }

}  // namespace

// Null when the id is not in the list last delivered. The shared pointer keeps the tournament
// alive for the caller after a new delivery replaces the list.
std::shared_ptr<const Tournament> TournamentCards::Find(const QString& id) const {
    const auto found = std::ranges::find(cachedTournaments, id, &Tournament::id);
    return found == cachedTournaments.end() ? nullptr : *found;
}

void TournamentCards::ShowLoading() {
    if (rows.Count() == 0) rows.SetLoading();
}

void TournamentCards::ShowFailed() {
    if (rows.Count() == 0) rows.SetFailed();
}

void TournamentCards::Show(std::vector<TournamentPtr> delivered) {
    cachedTournaments = std::move(delivered);
    RefreshTournaments();
}

void TournamentCards::RefreshTournaments() {
    std::vector<TournamentRow> shown;
    for (const TournamentPtr& tournament : cachedTournaments)
        shown.push_back(RowOf(*tournament, context.rooms.time.GetCalibratedTime()));
    rows.SetRows(std::move(shown));
}

TournamentRow TournamentCards::RowOf(const Tournament& tournament, Instant now) const {
    const Tournament::Stage stage = tournament.State(now);
    const int state = static_cast<int>(stage);
    // The stage's number is the index, so the labels must stay in the order of the stages; at()
    // throws for a stage without a label.
    const StateLabel& label = stateLabels.at(state);
    TournamentRow row{.id = tournament.id,
                      .name = tournament.name,
                      .minRank = GetRankFromIndex(tournament.minRank),
                      .maxPlayers = tournament.maxPlayers,
                      .state = state,
                      .stateText = label.text,
                      .hue = label.hue / 360};
    for (const auto& [kind, amount] : tournament.rewards) {
        if (kind == "coins") row.coins = Grouped(amount);
        if (kind == "stars") row.stars = Grouped(amount);
        // Matches any kind with "medallion" in its name; if a tournament gives several, the last
        // one is shown. Kinds that match none of the three tests leave the row unchanged.
        if (kind.contains("medallion")) row.medallion = "x " + Grouped(amount);
    }
    if (stage == Tournament::Stage::Registering) {
        // Adds how many have entered, so 5 players of 16 put "(5/16)" after the label.
        row.stateText = Text{"%1 (%2)"}.Arg(
            row.stateText, Figure(QString("%1/%2").arg(tournament.users.size()).arg(tournament.maxPlayers)));
    }
    // The words before a countdown have always been English in either language; the countdown follows the language.
    const auto until = [&](Instant target) {
        // Uses the same moment that decided the stage, so that the countdown and the state agree.
        return GetRemainingTimeString(std::chrono::duration_cast<std::chrono::milliseconds>(target - now));
    };
    switch (stage) {
        case Tournament::Stage::Announced:
            row.buttonTitle = Text{"Opens in"};
            row.buttonSubtitle = until(tournament.opensAt);
            break;
        case Tournament::Stage::Registering:
            row.buttonTitle =
                tournament.IsRegistered(context.account.GetUserId()) ? Text{"Starts in"} : Text{"Register", "سجل"};
            row.buttonSubtitle = until(tournament.deadlineAt);
            break;
        case Tournament::Stage::Closed:
            row.buttonTitle = Text{"Starts in"};
            row.buttonSubtitle = until(tournament.deadlineAt);
            break;
        case Tournament::Stage::Running:
            row.buttonTitle = {"View", "عرض"};
            row.buttonSubtitle = Text{"Round: %1", "الجولة: %1"}.Arg(
                Figure(QString("%1/%2").arg(tournament.currentRound + 1).arg(tournament.totalRounds)));
            break;
        case Tournament::Stage::Ended:
            row.buttonTitle = {"View", "عرض"};
            // An ended tournament shows the day it was created, written alike in both languages.
            row.buttonSubtitle = Text{ShortDate(tournament.createdAt), ShortDate(tournament.createdAt)};
            break;
    }
    return row;
}

}  // namespace tavlo
