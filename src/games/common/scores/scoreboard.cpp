/*
 * Feeds the score panel. Format lays down the columns, and Fill then writes totals into them by
 * position, so a sheet has to follow the order of the format's columns. ShowFor opens the panel
 * for a while and resets the back button and the badge when it ends. QML learns of changes through
 * the two row models and the changed signal.
 */
#include "games/common/scores/scoreboard.h"

#include <QScopeGuard>

#include "core/s.h"
#include "core/texts/translations.h"
#include "platform/base/owned.h"
#include "platform/engine/stage.h"
#include "rooms/seat_map.h"
#include "rooms/table_state.h"
#include "table/table_context.h"
#include "table/table_host.h"

namespace tavlo {
namespace {

constexpr QLatin1StringView panelName("Scores");

}  // namespace

Scoreboard::Scoreboard(const TableContext& context) : context(context) {
    context.stage.GetTemplates().Instantiate("Tavlo/Games/Common/ScoresPanel.qml", context.sheetLayer,
                                             {{"board", QVariant::fromValue(this)}});
}

void Scoreboard::Format(const ScoreFormat& format) {
    const Seat viewer = context.seats.PlayedSeat();
    std::vector<ScoreColumn> next;
    for (const Side& side : format.columns) {
        // A team gets twice its number, so team 1 has key 2; a lone seat has its own index.
        const int key = side.partner.IsValid() ? 2 * side.seat.Team() : side.seat.Index();
        // A column whose key is already there is copied with its total and out flag, so formatting
        // again keeps the numbers. A new key starts from zero.
        const ScoreColumn* filled = columns.Find(key);
        ScoreColumn& column = next.emplace_back(filled ? *filled : ScoreColumn{key});
        column.name = NameOf(side);
        // A lone side has an invalid partner, which an invalid viewer could equal; the validity
        // test keeps such a column from being marked as the viewer's own.
        column.own = viewer.IsValid() && (viewer == side.seat || viewer == side.partner);
    }
    columns.SetRows(std::move(next));
    limit = format.limit;
    emit changed();
}

void Scoreboard::Fill(const ScoreSheet& sheet) {
    std::vector<ScoreColumn> filled = columns.All();
    // Stops at the shorter list: surplus totals are dropped, and surplus columns keep their old
    // numbers.
    for (std::size_t i = 0; i < std::min(filled.size(), sheet.totals.size()); ++i) {
        filled[i].total = sheet.totals[i];
        filled[i].out = i < sheet.out.size() && sheet.out[i];
    }
    columns.SetRows(std::move(filled));

    std::vector<ScoreRow> rows;
    // The size before the push numbers the row, from 0 for the oldest hand, and this number is the
    // model's key.
    for (const QStringList& cells : sheet.rows) rows.push_back({static_cast<int>(rows.size()), cells});
    hands.SetRows(std::move(rows));
}

Routine Scoreboard::ShowFor(double seconds, bool locked) {
    // Also when the routine is stopped, which may be as the table goes.
    const auto restore = qScopeGuard(Owned(this, [this] { EndShowing(); }));
    canGoBack = !locked;
    emit changed();
    context.host.NavigateToSilent(panelName);
    co_await WaitSeconds(seconds);
    // Another panel may have come on top during the wait, and going back would then leave that
    // one.
    if (context.host.TopPanel() == panelName) context.host.NavigateBack();
}

void Scoreboard::EndShowing() {
    canGoBack = true;
    // The empty text removes the badge, and the signal sent by ShowBadge announces canGoBack as
    // well.
    ShowBadge({});
}

void Scoreboard::ShowBadge(const Text& text) {
    badge = text;
    emit changed();
}

void Scoreboard::Close() {
    if (context.host.TopPanel() == panelName) context.host.NavigateTo("HUD");
}

void Scoreboard::Back() { context.host.NavigateBack(); }

Text Scoreboard::NameOf(const Side& side) const {
    if (side.partner.IsValid()) return Text{"%1 & %2"}.Arg(PartnerName(side.seat), PartnerName(side.partner));
    const UserPtr user = context.state.cachedSeats[side.seat];
    if (!user) return {QString()};
    // The robots' shared handle is a word of the text table, as their tags show it.
    return {user->isRobot ? context.translations.GetText(user->handle) : user->handle};
}

Text Scoreboard::PartnerName(Seat seat) const {
    const UserPtr user = context.state.cachedSeats[seat];
    if (!user) return {" "};
    return user->isRobot ? RobotName(seat) : Text{user->handle};
}

}  // namespace tavlo
