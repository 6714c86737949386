/*
 * Applies a move of the player or a robot to a turn made from the live match and hands the result
 * to TurnFlow to write. A player's move that throws is not written; MoveRefused is emitted
 * instead.
 */
#include "rooms/logic_controller.h"

#include "platform/base/log.h"
#include "platform/base/prefs.h"
#include "rooms/room_controller.h"

namespace tavlo {

LogicController::LogicController(RoomController& rooms)
    : context(rooms.context), state(rooms.state), turns(rooms.turns) {}

void LogicController::CheckEndOfRound(const Action& action) {
    if (!state.match) return;
    Turn turn(*state.match);
    try {
        turn.Apply(action);
    } catch (const std::exception& error) {
        TAVLO_DEBUG() << "The move does not apply: " << error.what();
        emit state.MoveRefused();
        return;
    }
    CheckEndOfRound(turn, true);
}

void LogicController::CheckEndOfRound(const Turn& turn, bool playerPlay) {
    turns.Write(turn);
    // Judged by the match in the turn, which already has the move applied. Robot turns pass false
    // and earn no awards.
    if (playerPlay && turn.after->RoundOver()) CalculateRoundEndAchivs(*turn.after);
}

void LogicController::RobotTurn(bool penalty, int diffOverride) {
    if (!state.match) return;
    const RobotRequest request{context.prefs.GetInt("diff"), diffOverride, penalty};
    const Turn turn = context.rules.RobotTurn(*state.match, request, context.random);
    if (!turn.actions.empty()) CheckEndOfRound(turn, false);
}

}  // namespace tavlo
