/*
 * Turns a match's outcome into the properties and seat rows that the result panel's QML reads,
 * then navigates to the panel and plays a sound. Show drives it all: the first call builds the
 * QML, and each call fills the rows, works out the result from them and emits a single changed
 * signal once the properties are set.
 */
#include "games/common/end/end_panel.h"

#include "core/texts/translations.h"
#include "platform/engine/stage.h"
#include "rooms/seat_map.h"
#include "rooms/table_state.h"
#include "table/table_context.h"
#include "table/table_host.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {

EndPanel::EndPanel(const TableContext& context, const Decoration& decoration)
    : context(context), decoration(decoration) {
    // Fills the model with a blank row for each seat, so that the rows exist when Build
    // instantiates the panel.
    PlaceSeats({});
}

// Most tables are left before their match ends, so the panel waits for its first showing.
void EndPanel::Build() {
    Templates& templates = context.stage.GetTemplates();
    const Node panel = templates.Instantiate("Tavlo/Games/Common/ResultPanel.qml", context.sheetLayer,
                                             {{"result", QVariant::fromValue(this)}});
    // Below what the sheets already hold, such as "Scores", as if it had been there from the start.
    panel.SetAsFirstSibling();
    templates.Instantiate(decoration.file, Node(panel.Get("decoration").value<QQuickItem*>()), decoration.properties);

    EndPanelSlots places{{}, Node(panel.Get("buttons").value<QQuickItem*>())};
    for (const Seat seat : allSeats) places.players[seat] = panel.Find(QString("players/plr%1").arg(seat.Index()));
    context.host.FurnishEndPanel(places);
}

void EndPanel::Show(const MatchOutcome& outcome) {
    if (!std::exchange(built, true)) Build();
    // Must come before the lines below: `won` reads the crowned flag from these rows, and Verdict
    // relies on both `teams` and `won`.
    PlaceSeats(outcome.standings);
    const Seat viewer = context.seats.PlayedSeat();
    won = !viewer.IsValid() || seats.Find(viewer.Index())->crowned;
    special = outcome.special.has_value();
    ribbon = Verdict(outcome, viewer);
    emit changed();

    context.host.NavigateTo("End");
    context.audio.PlaySound(won ? "Win" : "Lose");
}

// All four seats always have a row, since the screen's items live in them.
void EndPanel::PlaceSeats(const std::vector<MatchOutcome::Standing>& standings) {
    PerSeat<EndSeat> placed;
    for (const Seat seat : allSeats) placed[seat].seat = seat.Index();
    lines = 0;
    for (const auto& [side, score, crowned] : standings) {
        teams = side.partner.IsValid();
        placed[side.seat] = {side.seat.Index(), lines, false, score, crowned};
        if (teams) placed[side.partner] = {side.partner.Index(), lines, true, score, crowned};
        ++lines;
    }
    seats.SetRows({placed.begin(), placed.end()});
}

Text EndPanel::Verdict(const MatchOutcome& outcome, Seat viewer) const {
    if (outcome.special) return *outcome.special;
    if (!viewer.IsValid()) return Text{"%1 Won!", "فاز %1"}.Arg(WinnerName(outcome));
    return won ? Text{"You Win!", "لقد فزت!"} : Text{"You Lose!", "لقد خسرت!"};
}

Text EndPanel::WinnerName(const MatchOutcome& outcome) const {
    const auto winner = std::ranges::find(outcome.standings, true, &MatchOutcome::Standing::won);
    if (teams) return Text{"Team %1", "فريق %1"}.Arg(winner == outcome.standings.begin() ? 1 : 2);
    // An outcome without a winner gives no user here, and so the generic name below.
    const UserPtr user = winner == outcome.standings.end() ? nullptr : context.state.cachedSeats[winner->side.seat];
    if (!user || user->handle.isEmpty()) return {"Player"};
    // A robot's handle is a key into the translations; a person's is shown as it is.
    return {user->isRobot ? context.translations.GetText(user->handle) : user->handle};
}

}  // namespace tavlo
