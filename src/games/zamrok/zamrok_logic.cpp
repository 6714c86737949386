/*
 * Counts fifties at the end of a round and grants the saimah award for a win. Offline play is
 * counted locally, while online play writes to the player's account, including a run of fifties
 * that a round without one breaks.
 */
#include "games/zamrok/zamrok_logic.h"

#include "accounts/account_writer.h"
#include "core/account_state.h"
#include "core/calendar.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/zamrok_catalogue.h"
#include "rooms/server_time.h"
#include "rooms/table_state.h"

namespace tavlo::zamrok {

ZamrokLogic::ZamrokLogic(RoomController& rooms, UserManager& users) : AwardingLogic(rooms, users, WinAwards()) {}

void ZamrokLogic::CalculateRoundEndAchivs(const Match& ended) {
    const FeatLadders fifties = FiftyAwards();
    const UserPtr account = context.account.myAccount();
    // An online round without a fifty sets the run back to 0; an offline one leaves it as it was.
    if (!static_cast<const ZamrokMatch&>(ended).fifty) {
        if (state.online) writer.UpdateMyAccount("fiftiesRow", 0);
    } else if (!state.online) {
        CountLocally(fifties.offline);
    } else if (account) {
        // The weekly count grows only at tables with free seating, while the other counts below do
        // so at any online table.
        if (state.room->settings.seatingPermissions == Seating::Free) {
            writer.IncrementAccountProperty(WeeklyField("fifties", time.GetServerTime()), 1);
        }
        CountOnAccount("fifties", account->fifties, fifties.online);
        CountOnAccount("fiftiesRow", account->fiftiesRow, fifties.row);
        CountFeatDate(fifties);
    }
}

void ZamrokLogic::AwardWin(Seat seat, const Match& finished) {
    // A final score of 0 or less earns the award and a score of 1 does not. Offline wins never do.
    if (state.online && finished.scores[seat.Index()] <= 0) Grant(SaimahAwards(), context.account.myAccount()->saimahs);
}

}  // namespace tavlo::zamrok
