/*
 * Decides which seek awards a finished hand or match earns. CalculateRoundEndAchivs ends a row of
 * seeks, while AwardWin counts a new one, on the device when offline and otherwise also on the
 * account.
 */
#include "games/whist/whist_logic.h"

#include "accounts/account_writer.h"
#include "core/account_state.h"
#include "games/whist/rules/whist_match.h"
#include "games/whist/whist_catalogue.h"
#include "platform/base/prefs.h"
#include "rooms/seat_map.h"
#include "rooms/table_state.h"

namespace tavlo::whist {

WhistLogic::WhistLogic(RoomController& rooms, UserManager& users) : AwardingLogic(rooms, users, WinAwards()) {}

void WhistLogic::CalculateRoundEndAchivs(const Match& ended) {
    const Seat seat = seats.PlayedSeat();
    if (!state.online || !seat.IsValid()) return;
    // A seek ends the match, whose awards carry the row on; any other hand breaks it.
    if (static_cast<const WhistMatch&>(ended).tricks[seat.Team()] == cardsPerSuit) return;
    writer.UpdateMyAccount("seeksRow", 0);
}

void WhistLogic::AwardWin(Seat seat, const Match& finished) {
    const auto& match = static_cast<const WhistMatch&>(finished);
    if (match.tricks[seat.Team()] != cardsPerSuit) return;
    const FeatLadders seeks = SeekAwards();
    if (!state.online) return CountLocally(seeks.offline);

    // The contract award needs freely chosen seats and goes to the declarer alone, not to the
    // partner.
    if (state.room->settings.seatingPermissions == Seating::Free && seat == match.declarer)
        Grant(ContractAwards(), HighestCall(match.bids));
    const Ladder epic = EpicSeekAwards();
    // A seek is epic when the other team declared.
    if (match.declarer.Team() != seat.Team()) {
        CountLocally(epic);
    } else {
        // Not an epic seek, so the stored count is passed on without adding one.
        Grant(epic, context.prefs.GetInt(epic.counter));
    }
    // The one added is the seek just made.
    Grant(seeks.online, duringMatch->seeks + 1);
    CountOnAccount("seeksRow", context.account.myAccount()->seeksRow, seeks.row);
    CountFeatDate(seeks);
}

}  // namespace tavlo::whist
