/*
 * Passes the win ladders of dominoes to the shared awarding, and keeps a streak of shut-outs on
 * the account.
 */
#include "games/dominoes/dominoes_logic.h"

#include "accounts/account_writer.h"
#include "games/dominoes/dominoes_catalogue.h"
#include "rooms/table_state.h"

namespace tavlo::dominoes {

DominoesLogic::DominoesLogic(RoomController& rooms, UserManager& users) : AwardingLogic(rooms, users, WinAwards()) {}

// Shut-outs in a row are counted, but earn nothing.
void DominoesLogic::AwardWin(Seat, const Match& finished) {
    // A win offline neither extends the streak nor ends it.
    if (!state.online) return;
    if (context.rules.IsSaimah(finished)) {
        writer.IncrementAccountProperty("saimahsRow", 1);
    } else {
        // A win without a shut-out ends the streak: three shut-outs count up to 3, and this sets
        // it back to 0.
        writer.UpdateMyAccount("saimahsRow", 0);
    }
}

}  // namespace tavlo::dominoes
