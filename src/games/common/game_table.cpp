/*
 * Sets up a game's table and passes the score format, score sheet and outcome that the game
 * supplies on to the scoreboard and the end panel. The constructor lays the cloth beneath the
 * table layer and puts the game's own QML inside that layer. It calls none of the pure virtual
 * getters, which a derived class could not yet answer at that point.
 */
#include "games/common/game_table.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "games/common/cards/table_cards.h"
#include "platform/device/device.h"
#include "platform/engine/stage.h"
#include "rooms/seat_map.h"
#include "rooms/table_state.h"
#include "ui/art/art.h"

namespace tavlo {
namespace {

constexpr int plainTable = 0;
constexpr int tournamentTable = 25;

EndPanel::Decoration WinDecoration(const TableContext& context, const QString& file) {
    if (!file.isEmpty()) return {file, {}};
    return {"Tavlo/Games/Common/WinningCards.qml", {{"classic", ClassicFace(context)}}};
}

}  // namespace

// `this->context` names the inherited member, which the parameter hides. EndPanel keeps a
// reference to what it is given, so that object has to outlive the panel.
GameTable::GameTable(const TableContext& context, const Look& look)
    : GraphicsController(context), endPanel(this->context, WinDecoration(context, look.winDecoration)) {
    LayCloth(look.tournamentCloth);
    graphics = context.stage.GetTemplates().Instantiate(look.graphics, context.tableLayer, look.properties);
    graphics.SetName("GRAPHICS");
}

bool GameTable::GetAllowed() const {
    const TableState& state = context.state;
    // Tested first, so that without a room the match below is never read.
    if (!GraphicsController::GetAllowed() || !state.room || !queue.CaughtUp()) return false;
    const Seat own = context.seats.GetRealIndex();
    // Only an online table needs the network; an offline one accepts a move without it.
    return own.IsValid() && state.match->turn == own && (!state.online || context.device.Reachable());
}

void GameTable::FormatScoreboard() { scoreboard.Format(GetScoreFormat(context.state.match.get())); }

void GameTable::UpdateScoreboard(const Match& shown) { scoreboard.Fill(GetScoreSheet(shown)); }

void GameTable::ShowEndPanel(const Match& finished) { endPanel.Show(GetOutcome(finished)); }

Node GameTable::At(const QString& container, Seat seat) const {
    return graphics.Find(container + '/' + QString::number(context.seats.FixTurn(seat)));
}

void GameTable::LayCloth(bool tournamentCloth) {
    const TableState& state = context.state;
    const auto account = context.account.myAccount();
    const bool tournament = tournamentCloth && !state.Offline() && state.room && state.room->IsTournament();
    // A tournament's number bypasses KnownTable. Otherwise the account's choice goes through it,
    // or 0 when there is no account.
    const int number = tournament ? tournamentTable : Art::KnownTable(account ? account->table : plainTable);

    const Node cloth =
        context.stage.GetTemplates().Instantiate("Tavlo/Games/Common/TableBackground.qml", context.tableLayer.Parent(),
                                                 {{"builtIn", Art::TablePicture(number)}});
    // Under the table's layer rather than in it: a drag lifts that layer, and the cloth would cover the tags and the
    // HUD.
    cloth.SetAsFirstSibling();
    // `cloth` is captured by value, since the callback may run after this method has returned. On
    // an error the built-in picture stays up and a banner tells the player.
    const auto show = [this, cloth](const Error& error, const QUrl& file) {
        if (!error) return cloth.Set("full", file);
        context.banners.ShowBanner({"The full resolution image will be downloaded when network is stable",
                                    "سيتم تحميل الخلفية بدقتها الكاملة عند توفر الشبكة"});
    };
    context.users.images.SetImage(QString("tables_%1").arg(number), {this, show});
}

}  // namespace tavlo
