#pragma once

#include <functional>
#include <memory>

#include "platform/base/clock.h"
#include "platform/wire/link.h"

namespace tavlo {

// A link over a network that a test controls.
class FaultyLink : public Link {
public:
    // Makes the real link for one connection, or nothing when there is no server to reach.
    using Dial = std::function<std::unique_ptr<Link>()>;

    FaultyLink(Clock& clock, Dial dial) : clock(clock), dial(std::move(dial)) {}

    // What a frame takes each way.
    void SetDelay(Duration oneWay) { delay = oneWay; }
    // Both ends learn at once that the connection is gone, and no new one can be made until Restore.
    void Cut();
    // Everything vanishes on the way and neither end is told, until Restore.
    void Silence() { toServerLost = toClientLost = true; }
    // As Silence, but the server still hears the client.
    void LoseAnswers() { toClientLost = true; }
    void Restore();
    // Ends the current connection, and lets the client come back.
    void Break();

    // The frames that the client has heard since the current connection was made; none while there is none.
    int FramesHeard() const { return real ? heard : 0; }

    QString Address() const override { return "test"; }
    void Open() override;
    void Send(const QByteArray& frame) override;
    void Close() override;

private:
    void ToClient(Clock::Task task);
    void Carry(Duration& lastArrival, Clock::Task task);

    Clock& clock;
    Dial dial;
    std::unique_ptr<Link> real;
    // Owns what is on its way; there is one from Open until Close.
    std::unique_ptr<QObject> connection;
    Duration delay{};
    Duration lastAtServer = Duration::min();
    Duration lastAtClient = Duration::min();
    int heard = 0;
    bool cut = false;
    bool toServerLost = false;
    bool toClientLost = false;
};

}  // namespace tavlo
