#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

#include "platform/base/instant.h"

namespace tavlo::tools {

// One WebSocket. What is sent before it is open waits.
class Channel {
public:
    virtual ~Channel() = default;
    virtual void Send(const QByteArray& frame) = 0;

    std::function<void(const QByteArray&)> received;
};

// Plain Beast on loopback and one thread, for both ends of the benchmark.
class Sockets {
public:
    Sockets();
    ~Sockets();

    std::shared_ptr<Channel> Connect(quint16 port);
    // Takes a free port, and returns it.
    quint16 Listen(std::function<void(const std::shared_ptr<Channel>&)> accepted);
    void RunFor(Duration span);

private:
    struct Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace tavlo::tools
