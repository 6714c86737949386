#include "rooms/turn_flow.h"

#include "core/account_state.h"
#include "core/game_rules.h"
#include "platform/cloud/documents.h"
#include "platform/cloud/realtime.h"
#include "rooms/hand_recorder.h"
#include "rooms/match_results.h"
#include "rooms/room_writer.h"
#include "rooms/table_state.h"

namespace tavlo {

TurnFlow::TurnFlow(const RoomsContext& context, const TableState& state, RoomWriter& writer, HandRecorder& recorder)
    : context(context), state(state), writer(writer), recorder(recorder) {}

void TurnFlow::Write(const Turn& turn) {
    if (!state.room || !state.match) return;
    const Match& after = *turn.after;
    Move move{turn.actions, turn.inactive};
    if (!after.RoundOver()) return writer.UpdateMatch(move);

    move.handEnd = {after.CreateSummary(), context.rules.StartRound(after, context.random), after.Over(true)};
    if (!state.online) return writer.UpdateMatch(move);
    if (move.handEnd->endsMatch) return UpdateMasterPoints(std::move(move));
    writer.UpdateMatch(move, {}, [this] { recorder.StoreHandHistory(); });
}

void TurnFlow::UpdateMasterPoints(Move lastMove) {
    lastMove.inactive = Seat::None();
    const MatchPtr scored = context.rules.CreateMatch(DeepUpdate(state.snapshot, MoveFields(*state.match, lastMove)));
    FinishedMatch finished{state.room, state.cachedSeats, scored, state.room->t, context.account.remote().leavePenalty};
    for (const Seat seat : allSeats) {
        if (!finished.players[seat]) finished.players[seat] = state.room->seats[seat];
    }
    writer.UpdateMatch(lastMove, FinishFields(*scored), [this, finished] {
        recorder.StoreHandHistory();
        WriteResults(finished);
    });
}

void TurnFlow::WriteResults(const FinishedMatch& finished) {
    if (finished.room->IsTournament()) {
        context.realtime.Update(TournamentResultPath(finished.room->id),
                                TournamentResult(context.rules, *finished.match));
    }
    Batch batch;
    for (const Seat seat : allSeats) {
        ValueMap statistics = PlayerStatistics(context.rules, finished, seat);
        if (!statistics.empty()) batch.Update({"Users", finished.players[seat]->id}, std::move(statistics));
    }
    if (!batch.writes.empty()) context.documents.Commit(std::move(batch));
}

}  // namespace tavlo
