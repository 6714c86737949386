/*
 * Sorts a turn into a plain move, the end of a hand or the end of a match, and writes it. At a
 * hand's end Write attaches the summary and the next round, and an online match's last move goes
 * on to UpdateMasterPoints. Online, the callback given to the writer has the recorder store the
 * hand's history.
 */
#include "rooms/turn_flow.h"

#include "core/game_rules.h"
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

// The server counts the finished match in the commit of this write: its statistics, and a tournament table's result.
void TurnFlow::UpdateMasterPoints(Move lastMove) {
    lastMove.inactive = Seat::None();
    // The live match lacks this move, so the final one is decoded from the snapshot with the
    // move's fields merged in; FinishFields needs that result.
    const MatchPtr scored = context.rules.CreateMatch(DeepUpdate(state.snapshot, MoveFields(*state.match, lastMove)));
    writer.UpdateMatch(lastMove, FinishFields(*scored), [this] { recorder.StoreHandHistory(); });
}

}  // namespace tavlo
