/*
 * Works out whether the daily prize is due from three things: the server's time as last heard, the
 * device's clock and the time of the last prize. Heard keeps the first and the third current and
 * must run after each change of the account. Due and Note then give the answers for any moment
 * between.
 */
#include "screens/menu/prize/prize_clock.h"

#include "accounts/account_writer.h"
#include "core/account_state.h"
#include "core/remote_settings.h"
#include "core/user.h"
#include "platform/base/clock.h"
#include "rooms/server_time.h"

namespace tavlo {

PrizeClock::PrizeClock(const AccountState& account, const ServerTime& time, const Clock& clock)
    : account(account), time(time), clock(clock), serverTime{time.GetServerTime(), clock.Now()} {}

QString PrizeClock::TimeLeft(Instant lastPrize, Instant serverTime) {
    // A prize taken 2 hours and 30 minutes ago leaves 21 hours and 30 minutes, shown as "21 Hr".
    // Each unit is cut, not rounded, so the last 59 seconds read "0 Min".
    const auto remaining = lastPrize + std::chrono::hours(reward_hours) - serverTime;
    if (const auto days = std::chrono::duration_cast<std::chrono::days>(remaining).count(); days > 0)
        return QString("%1 Days").arg(days);
    if (const auto hours = std::chrono::duration_cast<std::chrono::hours>(remaining).count(); hours > 0)
        return QString("%1 Hr").arg(hours);
    return QString("%1 Min").arg(std::chrono::duration_cast<std::chrono::minutes>(remaining).count());
}

void PrizeClock::Heard() {
    // The device's time is noted only when the server's has moved. Pairing an old server time with
    // a later device time would lose the time that passed between them.
    if (const Instant heard = time.GetServerTime(); heard != serverTime.heard) serverTime = {heard, clock.Now()};
    // The local mark goes once the account holds a prize time at least as late. An account change
    // that still brings the older time leaves it in place.
    if (const auto me = account.myAccount(); me && renewedAt && me->lastPrize >= *renewedAt) renewedAt.reset();
}

bool PrizeClock::Offered() const {
    const auto& weights = account.remote().prizeWheelProbabilities;
    // A first weight of 0 switches the prize off, whatever the others are.
    return !weights.empty() && weights.front() != 0;
}

bool PrizeClock::Due() const {
    return Entitled() && Offered() && ServerNow() - LastPrize() >= std::chrono::hours(reward_hours);
}

QString PrizeClock::Note() const {
    return Entitled() && Offered() && !Due() ? TimeLeft(LastPrize(), ServerNow()) : QString();
}

void PrizeClock::RefreshRenewalDate(AccountWriter& writer) {
    writer.UpdateMyAccount("lastPrize", Value::ServerTime());
    // The server stamps the stored date itself; this estimate stands in for it, so Due turns false
    // at once.
    renewedAt = ServerNow();
}

Instant PrizeClock::ServerNow() const {
    // Only the difference of two device readings is used, so the device's clock need not agree
    // with the server's.
    const Duration since = clock.Now() - serverTime.at;
    return serverTime.heard + std::chrono::duration_cast<Instant::duration>(since);
}

Instant PrizeClock::LastPrize() const {
    const auto me = account.myAccount();
    const Instant stored = me ? me->lastPrize : neverTime;
    return renewedAt ? std::max(stored, *renewedAt) : stored;
}

bool PrizeClock::Entitled() const { return account.myAccount() && !account.suspicious(); }

}  // namespace tavlo
