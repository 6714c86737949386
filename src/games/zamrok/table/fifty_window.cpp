/*
 * Runs the fifty button frame by frame until its time is up or the pile's card is no longer on
 * offer, then hides it.
 */
#include "games/zamrok/table/fifty_window.h"

#include "games/zamrok/rules/legality.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "rooms/room_controller.h"
#include "table/graphics_controller.h"

namespace tavlo::zamrok {
namespace {

constexpr double windowSeconds = 2.5;

}  // namespace

Routine FiftyWindow::Open(double delay) {
    const ServerTime& time = table.context.rooms.time;
    const Instant written = time.CurrentTimestamp();
    const double lag = table.context.state.online ? delay : 0;
    while (PileIsOnOffer()) {
        // With a lag of 1, the button is inactive for the first second, fill is 0.6 after 2
        // seconds, and the window ends at 3.5.
        const double fill = 1 - (ToSeconds(time.GetCalibratedTime() - written) - lag) / windowSeconds;
        if (fill <= 0) break;
        button.Set("fill", std::min(fill, 1.0));
        button.SetActive(fill < 1);
        co_await NextFrame();
    }
    Close();
}

bool FiftyWindow::PileIsOnOffer() const {
    if (!table.countdown.SameTurn()) return false;
    const ZamrokMatch& live = AsZamrok(*table.context.state.match);
    return live.turn == table.context.seats.GetRealIndex() && !live.RoundOver() && CanDrawDiscard(live, true);
}

}  // namespace tavlo::zamrok
