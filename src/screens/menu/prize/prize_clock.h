#pragma once

#include <QString>

#include <optional>

#include "platform/base/instant.h"

namespace tavlo {

class AccountState;
class AccountWriter;
class Clock;
class ServerTime;

// When the daily prize is due. Away from a table the server's time stands still, so it is carried on from when it was
// last heard by the device's own clock; and a prize just taken counts before the account brings it back.
class PrizeClock {
public:
    static constexpr int reward_hours = 24;

    PrizeClock(const AccountState& account, const ServerTime& time, const Clock& clock);

    // What the prize button shows while the prize is not due: "3 Days", "21 Hr" or "0 Min".
    static QString TimeLeft(Instant lastPrize, Instant serverTime);

    // After every change of the account, which may bring the server's time and the prize as last written.
    void Heard();
    // Whether the remote weights give a daily prize at all.
    bool Offered() const;
    bool Due() const;
    // The time left while the prize is offered and not yet due; else empty.
    QString Note() const;
    // Marks the prize as taken now.
    void RefreshRenewalDate(AccountWriter& writer);

private:
    Instant ServerNow() const;
    Instant LastPrize() const;
    // Signed in, and not locked out.
    bool Entitled() const;

    const AccountState& account;
    const ServerTime& time;
    const Clock& clock;
    struct Heard {
        Instant heard;
        Duration at;
    } serverTime;
    // Written, and not yet come back with the account.
    std::optional<Instant> renewedAt;
};

}  // namespace tavlo
