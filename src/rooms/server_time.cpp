/*
 * Learns the server's clock and the link's delay by timing writes. A stamp from Depart, taken
 * before sending, goes to UpdatePing, which sets the delay, and to UpdateOffset, which waits for
 * the write's checksum to appear in the shared table state and then sets the offset.
 * GetCalibratedTime applies both to the running clock.
 */
#include "rooms/server_time.h"

#include <algorithm>
#include <array>

#include "core/account_state.h"
#include "rooms/table_state.h"

namespace tavlo {
namespace {

constexpr std::array pingLimits{Seconds(0.5), Seconds(1), Seconds(2)};
constexpr Duration echoTimeout = Seconds(2);

}  // namespace

ServerTime::ServerTime(const RoomsContext& context, const TableState& state)
    : context(context), state(state), pingLevel(Match::bestPing), routines(context.clock) {}

Instant ServerTime::CurrentTimestamp() const {
    if (!state.online) return context.clock.UtcNow();
    const Instant roomTime = state.room ? state.room->t : Instant::min();
    return state.match ? std::max(roomTime, state.match->t.value_or(roomTime)) : roomTime;
}

Instant ServerTime::GetServerTime() const {
    // Online with neither room nor match, CurrentTimestamp would give Instant::min().
    return state.online && (state.room || state.match) ? CurrentTimestamp() : context.account.leaderboardTime();
}

Instant ServerTime::GetCalibratedTime() const {
    const Duration correction = state.online ? offset - delay : Duration::zero();
    return context.clock.UtcNow() + std::chrono::round<Instant::duration>(correction);
}

ServerTime::Departure ServerTime::Depart() const { return {context.clock.Now(), context.clock.UtcNow()}; }

void ServerTime::UpdatePing(const Departure& write) {
    delay = context.clock.Now() - write.monotonic;
    // A delay of 0.7 s is under two limits and gives 2; exactly 0.5 s gives 2 as well.
    pingLevel = static_cast<int>(std::ranges::count_if(pingLimits, [this](Duration limit) { return delay < limit; }));
    emit PingUpdated();
}

void ServerTime::UpdateOffset(const Departure& write, qint64 expectedChecksum) {
    routines.StopAll();
    routines.Start(AwaitEcho(write.utc, expectedChecksum));
}

Routine ServerTime::AwaitEcho(Instant timeAtWrite, qint64 expectedChecksum) {
    const Duration deadline = context.clock.Now() + echoTimeout;
    while (state.CurrentChecksum() < expectedChecksum && context.clock.Now() < deadline) co_await NextFrame();
    // A checksum past the expected one means that the timestamp is a later write's. Then, and on a
    // timeout, the old offset stays.
    if (state.CurrentChecksum() == expectedChecksum) offset = CurrentTimestamp() - timeAtWrite;
}

}  // namespace tavlo
