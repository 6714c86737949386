#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "server/net/web.h"
#include "server/service.h"

namespace tavlo::server {

// A WebSocket as the service's thread sees it. Its calls hand the work to the network's thread.
class Line : public Peer {
public:
    // The service is done with one frame, so another may be read.
    virtual void FrameHandled() = 0;
};

// Carries what happens on the network's thread over to the service's, in order. Sockets are read and written on the
// first while requests are served on the second; nothing else is shared between them.
class Switchboard {
public:
    Switchboard(Service& service, Web& web) : service(service), web(web) {}

    // These are for the network's thread.
    void Opened(std::shared_ptr<Line> line);
    void Received(std::shared_ptr<Line> line, QByteArray frame);
    void Closed(std::shared_ptr<Line> line);
    void Requested(WebRequest request, Web::Answer answer);

    // Lets go of every socket. For when the network's thread has ended.
    void Clear();

private:
    using Task = std::function<void()>;

    void Post(Task task);
    void RunPosted();

    Service& service;
    Web& web;
    std::unordered_map<std::shared_ptr<Line>, ConnectionId> connections;
    std::mutex mutex;
    std::vector<Task> posted;
    QObject home;
};

}  // namespace tavlo::server
