#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace tavlo::server {

class Switchboard;

// The server's port, and the thread that works its sockets.
class Front {
public:
    // Takes the port, of which 0 means any. Throws StartError.
    Front(const QString& host, quint16 port);
    ~Front();

    // "127.0.0.1:7410", as bound.
    QString Address() const;

    // `interrupted` is called, on the network's thread, at SIGTERM or SIGINT.
    void Start(Switchboard& switchboard, std::function<void()> interrupted);
    // Ends the thread. The sockets close with the front, which must be the last to hold any.
    void Stop();

private:
    class Network;
    std::unique_ptr<Network> network;
};

}  // namespace tavlo::server
