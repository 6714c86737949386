#pragma once

#include <QDateTime>

#include <chrono>
#include <cstdint>

namespace tavlo {

// A moment in UTC, exact to the millisecond from year 1 on.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

// A span of game time.
using Duration = std::chrono::microseconds;

constexpr Duration Seconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

constexpr double ToSeconds(Duration duration) { return std::chrono::duration<double>(duration).count(); }

constexpr Instant FromUnixMs(std::int64_t ms) { return Instant(std::chrono::milliseconds(ms)); }

constexpr std::int64_t ToUnixMs(Instant instant) { return instant.time_since_epoch().count(); }

inline QDateTime ToDateTime(Instant instant) { return QDateTime::fromMSecsSinceEpoch(ToUnixMs(instant), Qt::UTC); }

inline Instant ToInstant(const QDateTime& dateTime) { return FromUnixMs(dateTime.toMSecsSinceEpoch()); }

}  // namespace tavlo
