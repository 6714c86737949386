#pragma once

#include <QObject>

#include "platform/base/routine.h"
#include "rooms/rooms_context.h"

namespace tavlo {

class TableState;

// The server's time and the quality of the link, both learnt from the stamps on the player's own writes.
class ServerTime : public QObject {
    Q_OBJECT

public:
    // The moment before a write was sent.
    struct Departure {
        Duration monotonic;
        Instant utc;
    };

    ServerTime(const RoomsContext& context, const TableState& state);

    // Online, the time of the room's latest write; else the device's time.
    Instant CurrentTimestamp() const;
    // The time of the latest write at an online table, else the menu's server time. It does not run by itself.
    Instant GetServerTime() const;
    // The device's running clock, corrected online by what was measured.
    Instant GetCalibratedTime() const;

    // From 3, a round trip under half a second, down to 0, two seconds or more.
    int ping() const { return pingLevel; }
    Duration serverTimeOffset() const { return offset; }
    Duration networkDelay() const { return delay; }

    Departure Depart() const;
    void UpdatePing(const Departure& write);
    // Measures the offset once the write's counter comes back, unless another write overtakes it.
    void UpdateOffset(const Departure& write, qint64 expectedChecksum);

signals:
    void PingUpdated();

private:
    Routine AwaitEcho(Instant timeAtWrite, qint64 expectedChecksum);

    RoomsContext context;
    const TableState& state;
    int pingLevel;
    Duration offset{};
    Duration delay{};
    Routines routines;
};

}  // namespace tavlo
