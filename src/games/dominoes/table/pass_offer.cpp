/*
 * Runs the offer to pass the opening. CountDown redraws it each frame until the time is up, the
 * turn changes or Applies turns false; Accept and Decline set `answered`, which makes Applies
 * false and so ends the countdown too. EndTurn clears it again.
 */
#include "games/dominoes/table/pass_offer.h"

#include "games/dominoes/rules/turns.h"
#include "games/dominoes/table/live_match.h"
#include "rooms/logic_controller.h"
#include "rooms/room_controller.h"
#include "table/graphics_controller.h"

namespace tavlo::dominoes {
namespace {

constexpr double pauseBeforeOffer = 1.5;
constexpr double offerSeconds = 5;

}  // namespace

Routine PassOffer::CountDown(double delay) {
    co_await WaitSeconds(pauseBeforeOffer);
    const ServerTime& time = table.context.rooms.time;
    const Instant written = time.CurrentTimestamp();
    const double lag = table.context.state.online ? delay : 0;

    while (table.countdown.SameTurn() && Applies()) {
        const double elapsed = ToSeconds(time.GetCalibratedTime() - written) - lag;
        if (elapsed >= offerSeconds) break;
        // After 2 of the 5 seconds the fill is 1 - 2 / 5 = 0.6.
        Display(elapsed >= 0, std::min(1.0, 1 - elapsed / offerSeconds));
        co_await NextFrame();
    }
    Hide();
}

void PassOffer::EndTurn() {
    answered = false;
    // The fill goes back to 1 because Show draws with whatever was left there.
    Display(false, 1);
}

void PassOffer::Accept() {
    if (!Applies() || !table.GetAllowed()) return;
    // Marked as answered first, so a second press finds that Applies is false.
    Decline();
    table.context.logic.CheckEndOfRound(DrawTile());
}

void PassOffer::Decline() {
    answered = true;
    Hide();
}

bool PassOffer::Applies() const {
    const auto match = LiveMatch(table.context);
    return !answered && table.queue.CaughtUp() && match->turn == table.context.seats.GetRealIndex() &&
           CanPassOpening(*match);
}

void PassOffer::Display(bool show, double timeLeft) {
    shown = show;
    fill = timeLeft;
    emit changed();
}

}  // namespace tavlo::dominoes
