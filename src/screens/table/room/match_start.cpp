/*
 * Decides whether the viewer is offered the start of the match and whether a countdown is shown.
 * Update works both out afresh from the room, and while a countdown runs it schedules its own next
 * call.
 */
#include "screens/table/room/match_start.h"

#include "core/texts/remaining_time.h"
#include "rooms/room_controller.h"
#include "screens/shared/refusal.h"
#include "screens/table/screen_context.h"

namespace tavlo {

using namespace std::chrono_literals;

MatchStart::MatchStart(const ScreenContext& context) : context(context), routines(context.clock) {}

void MatchStart::Update() {
    // Drops the tick still waiting from an earlier call; otherwise each outside call would add
    // another chain of ticks.
    routines.StopAll();
    const RoomPtr room = context.state.room;
    const RoomController& rooms = context.rooms;
    const bool seated = rooms.seats.GetRealIndex().IsValid();
    // A tournament's table is started by its players. The back end made it, so a spectator may be the first in it and
    // manage it, yet he starts nobody's match.
    offered = room && context.state.online && rooms.management.IsMaster() && !room->Running() &&
              room->availableSeats == 0 && (seated || !room->IsTournament());
    countingDown = false;
    // Once the deadline has passed, a seated viewer is offered the start even if he is not the
    // master or seats are still free.
    if (TournamentGathers()) {
        const Instant now = rooms.time.GetCalibratedTime();
        if (now < room->startDeadline)
            CountDown(room->startDeadline - now);
        else if (seated)
            offered = true;
    }
    emit changed();
}

void MatchStart::StartMatch() {
    context.rooms.management.LockRoom(
        RefusalBanner(this, context.banners, {"The match can't start now", "لا يمكن بدء المباراة الآن"}));
}

bool MatchStart::TournamentGathers() const {
    const TableState& state = context.state;
    return state.online && state.room && state.room->IsTournament() && state.room->locked == RoomLock::Gathering &&
           state.match && state.match->a == 1;
}

void MatchStart::CountDown(std::chrono::milliseconds left) {
    countingDown = true;
    countdown = Text{"Match can be started in:\n%1", "يمكن بدء المباراة خلال:\n%1"}.Arg(GetRemainingTimeString(left));
    // Wakes just after the shown second runs out: with 61,400 ms left it waits 401 ms, and 60,999
    // ms remain. The extra millisecond also keeps the wait above zero on a whole second.
    const auto untilNextSecond = left % 1s + 1ms;
    routines.Invoke([this] { Update(); }, ToSeconds(untilNextSecond));
}

}  // namespace tavlo
