/*
 * Counts heartless wins towards their ladders. Offline wins are counted locally; online ones go to
 * the online, row and date ladders.
 */
#include "games/hearts/hearts_logic.h"

#include "accounts/account_writer.h"
#include "games/hearts/hearts_catalogue.h"
#include "rooms/table_state.h"

namespace tavlo::hearts {

HeartsLogic::HeartsLogic(RoomController& rooms, UserManager& users) : AwardingLogic(rooms, users, WinAwards()) {}

void HeartsLogic::AwardWin(Seat, const Match& finished) {
    const FeatLadders heartless = HeartlessAwards();
    if (!context.rules.IsSaimah(finished)) {
        // An online win with points taken breaks the row.
        if (state.online) writer.UpdateMyAccount("saimahsRow", 0);
    } else if (!state.online) {
        CountLocally(heartless.offline);
    } else {
        // The count held during the match does not include this win yet.
        Grant(heartless.online, duringMatch->saimahs + 1);
        CountOnAccount("saimahsRow", duringMatch->saimahsRow, heartless.row);
        CountFeatDate(heartless);
    }
}

}  // namespace tavlo::hearts
