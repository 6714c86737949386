#include "table/flow/turn_countdown.h"

#include <QColor>

#include "platform/base/log.h"
#include "platform/device/device.h"
#include "rooms/logic_controller.h"
#include "rooms/room_controller.h"
#include "table/graphics_controller.h"
#include "table/table_host.h"

namespace tavlo {
namespace {

// Seconds between one client's stepping in and the next's, and between two tries of the same client.
constexpr double staggerStep = 2;
constexpr double retryPause = 2;

constexpr int easiestLevel = 0;
constexpr int chosenLevel = -1;

// From green through amber to red.
QColor TimeGradient(double spent) {
    constexpr double greenHue = 0.35;
    constexpr float saturation = 0.58F;
    constexpr float value = 0.92F;
    return QColor::fromHsvF(static_cast<float>(greenHue * (1 - spent)), saturation, value);
}

void SetBar(const Node& bar, double fill, const QColor& color) {
    bar.Set("fill", fill);
    bar.Set("color", color);
}

}  // namespace

TurnCountdown::TurnCountdown(const TableContext& context, GraphicsController& table)
    : context(context), table(table), routines(context.clock) {}

void TurnCountdown::StartCountDown(bool anim) {
    const MatchPtr live = context.state.match;
    if (!live) return;
    if (currentCountdownTurn != live->turnStart && table.queue.curAnimMatch()->m == live->m) {
        StopCountDown();
        currentCountdownTurn = live->turnStart;
        pending = Pending{context.clock.Now(), anim};
    }
    if (!pending || !SameTurn() || !table.queue.CaughtUp()) return;

    const Pending reached = *std::exchange(pending, std::nullopt);
    const double waited = ToSeconds(context.clock.Now() - reached.since);
    TAVLO_DEBUG() << "[TIME] START turn=" << live->turnStart << " waited=" << waited << " anim=" << reached.anim;
    routines.Start(table.AdjacentCounter(waited));
    routines.Start(CountDown(waited, reached.anim));
}

bool TurnCountdown::SameTurn() const {
    return context.state.room && context.state.match && currentCountdownTurn == context.state.match->turnStart;
}

void TurnCountdown::StopCountDown() {
    if (!std::exchange(currentCountdownTurn, std::nullopt)) return;
    pending.reset();
    routines.StopAll();
    for (int position = 0; position < seatCount; ++position) SetBar(context.host.TimeBar(position), 0, Qt::white);
    table.StopAdjacentCounter();
}

Routine TurnCountdown::CountDown(double waited, bool anim) {
    const ShownMatch reached = table.queue.curAnimMatch();
    const double animation = table.GetDelay(reached->ActionName());
    if (context.state.online) {
        const Duration lag = Seconds(waited + (anim ? animation : 0));
        co_await DrainBar(context.rooms.time.CurrentTimestamp() + std::chrono::round<Instant::duration>(lag));
        // Even with no time to wait this takes a frame, so that no move is written while a state is being drawn.
        if (SameTurn()) co_await WaitSeconds(StandByTime());
    } else {
        if (!TurnUser() || !TurnUser()->isRobot) co_return;
        const bool firstDeal = reached->a == 1 && reached->H() == 0;
        co_await WaitSeconds(firstDeal ? animation : 0);
    }
    co_await PlayTurn();
    StopCountDown();
}

Routine TurnCountdown::DrainBar(Instant start) {
    while (SameTurn()) {
        const double elapsed = ToSeconds(context.rooms.time.GetCalibratedTime() - start);
        if (elapsed < 0) {
            co_await WaitSeconds(-elapsed);
            continue;
        }
        // Read anew in each frame: the player may leave, or be flagged inactive, in mid-turn.
        const double duration = ToSeconds(TurnTime());
        const double spent = elapsed < duration ? elapsed / duration : 1;
        SetBar(context.host.TimeBar(context.seats.FixTurn(context.state.match->turn)), 1 - spent, TimeGradient(spent));
        if (elapsed >= duration) co_return;
        co_await NextFrame();
    }
}

// A write may fail or find no connection, so the turn is played for as long as it has not moved.
Routine TurnCountdown::PlayTurn() {
    while (SameTurn()) {
        const bool online = context.state.online;
        if (!online || context.device.Reachable())
            context.logic.RobotTurn(online && HumanOnTurn(), TurnUser() ? chosenLevel : easiestLevel);
        co_await WaitSeconds(retryPause);
    }
}

const User* TurnCountdown::TurnUser() const {
    const Seat turn = context.state.match->turn;
    return turn.IsValid() ? context.state.room->seats[turn].get() : nullptr;
}

bool TurnCountdown::HumanOnTurn() const { return TurnUser() && !TurnUser()->isRobot; }

bool TurnCountdown::ActiveHumanOnTurn() const {
    const Match& live = *context.state.match;
    return HumanOnTurn() && !live.inactivePlayers[live.turn];
}

Duration TurnCountdown::TurnTime() const {
    const Match& live = *context.state.match;
    return ActiveHumanOnTurn() ? std::chrono::milliseconds(live.byoyomi) + Seconds(live.addedTime) : Duration::zero();
}

// The seat's own player's client plays at once, whether or not they are flagged inactive. The others step in by the
// order of the room's users, one step later still while an active player could yet be playing for themselves.
double TurnCountdown::StandByTime() const {
    const User* owner = TurnUser();
    const QString viewer = context.seats.ViewerId();
    if (owner && owner->id == viewer) return 0;

    int ahead = ActiveHumanOnTurn() ? 1 : 0;
    for (const UserPtr& user : context.state.room->users) {
        if (owner && *user == *owner) continue;
        if (user->id == viewer) break;
        ++ahead;
    }
    return ahead * staggerStep;
}

QString FormatTimerString(qint64 timeInMillis) {
    if (timeInMillis < 0) return "0.0";
    const std::chrono::hh_mm_ss time{std::chrono::milliseconds(timeInMillis)};
    const auto twoDigits = [](auto part) { return QString::number(part.count()).rightJustified(2, '0'); };
    QStringList parts{twoDigits(time.seconds())};
    if (time.to_duration() >= std::chrono::minutes(1)) parts.prepend(twoDigits(time.minutes()));
    if (time.to_duration() >= std::chrono::hours(1)) parts.prepend(twoDigits(time.hours()));
    return parts.join(':');
}

}  // namespace tavlo
