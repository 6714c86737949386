/*
 * Drives one client through its own controllers, at most one step for each call of Act. A step
 * waits out the idle time, then restores a listener that has stopped, and only then plays. Online
 * match states go to the shared ledger as they arrive.
 */
#include "sim/online/actor.h"

#include "rooms/logic_controller.h"
#include "screens/table/ui_controller.h"
#include "table/graphics_controller.h"

namespace tavlo::tools {
namespace {

// Longer than a join takes on the slowest link.
constexpr Duration rejoinPatience = Seconds(8);
constexpr int chosenLevel = -1;

}  // namespace

Actor::Actor(World& world, const PlayerSetup& setup, Ledger& ledger)
    : world(world), player(world.Join(setup)), ledger(ledger) {
    Require(world.time.WaitUntil([this] { return Game().rooms.presence.presenceCheckAttached(); }),
            "a client never came online");
    id = Game().account.GetUserId();
    Watch();
}

UIController* Actor::Screen() { return Game().scenes.Active<UIController>(); }

bool Actor::ShowsMatch() { return Screen() && Screen()->table->queue.curAnimMatch(); }

void Actor::Act(const QString& roomId) {
    if (world.time.clock.Now() < busyUntil) return;
    RoomController& rooms = Game().rooms;
    UIController* screen = Screen();
    if (!rooms.listener.Listening()) {
        // Set before the attempt, so that the calls of the next eight seconds don't start another
        // join over this one.
        Idle(rejoinPatience);
        return screen ? screen->connection.Reconnect() : rooms.joiner.JoinRoom(roomId, Seat::None());
    }
    const Seat own = rooms.seats.GetRealIndex();
    if (!screen || !rooms.state.match || !rooms.state.room->Running() || !own.IsValid()) return;
    if (rooms.state.match->inactivePlayers[own]) {
        rooms.writer.UpdateInactivity();
    } else if (rooms.state.match->turn == own && screen->table->queue.CaughtUp()) {
        Rush();
    }
}

// Leaves out the turn and display checks that Act makes, so a caller can force a move at an
// awkward moment.
void Actor::Rush() {
    const RoomPtr room = Game().rooms.state.room;
    if (Screen() && room && room->Running()) Screen()->logic->RobotTurn(false, chosenLevel);
}

void Actor::Leave(Duration span) {
    if (Screen()) Screen()->pause.Quit();
    Idle(span);
}

void Actor::Crash() {
    player.Kill();
    player.Start();
    // The earlier connection was made to the state of the client just killed, so the restarted one
    // needs its own.
    Watch();
}

void Actor::Watch() {
    const TableState* state = &Game().rooms.state;
    QObject::connect(state, &TableState::MatchUpdated, [this, state] {
        if (state->online && state->match) ledger.Note(*state->match, state->snapshot);
    });
}

}  // namespace tavlo::tools
