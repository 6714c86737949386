/*
 * Ties a game's table to the match: Start builds the scene, connects the queue to the state's
 * signals and then sets off the source of states that applies.
 */
#include "table/graphics_controller.h"

#include "platform/device/device.h"
#include "rooms/room_controller.h"
#include "table/table_host.h"

namespace tavlo {

GraphicsController::~GraphicsController() { context.device.SetKeepAwake(false); }

void GraphicsController::Start() {
    InitializeGraphics();
    context.device.SetKeepAwake(true);

    // Connected before the branches below, so that an update emitted while they run already
    // reaches the queue.
    TableState& state = context.state;
    connect(&state, &TableState::MatchUpdated, &queue, &AnimationQueue::OnMatchUpdated);
    connect(&state, &TableState::MoveRefused, &queue, [this] { queue.ResetQueue(false); });
    connect(&state, &TableState::ConnectionLost, &queue, &AnimationQueue::StopAnimationQueue);

    if (state.online) {
        // A match that was running before the connections were made has no signal left to announce
        // it.
        if (state.room && state.room->Running()) queue.OnMatchUpdated(false);
    } else if (state.isWatching) {
        context.host.StartPlayback();
    } else {
        context.rooms.offlineTable.Start();
    }
}

Routine GraphicsController::AdjacentCounter(double) { co_return; }

bool GraphicsController::GetAllowed() const { return !context.state.isWatching; }

}  // namespace tavlo
