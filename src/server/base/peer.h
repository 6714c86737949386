#pragma once

#include <QByteArray>

#include <cstdint>

namespace tavlo::server {

using ConnectionId = std::uint64_t;

// The far end of a connection. Neither call may re-enter the service: queue the work and return.
class Peer {
public:
    virtual ~Peer() = default;

    // One whole message. The transport bounds its queue, and disconnects a reader that falls too far behind.
    virtual void Send(const QByteArray& frame) = 0;
    // One that may be lost rather than wait, such as sound, for a reader that has fallen behind.
    virtual void SendDroppable(const QByteArray& frame) { Send(frame); }
    // The service has forgotten the connection. Deliver what was sent, then hang up.
    virtual void Close() = 0;
};

}  // namespace tavlo::server
