#pragma once

#include <QObject>

#include <set>

#include "server/sessions/connection.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class GroupCommit;
class Router;
class Sessions;

// Takes each connection's frames, and decides when their requests run: in order, and reads only between commits.
class Dispatcher {
public:
    Dispatcher(Clock& clock, GroupCommit& commits, Sessions& sessions, Router& router);

    void Receive(ConnectionId id, const QByteArray& frame);

private:
    enum class Serving { ReadsOnly, Everything };

    bool Afford(Connection& connection, wire::RequestId id, std::int64_t cost);
    void Drain(const ConnectionPtr& connection, Serving serving = Serving::Everything);
    void Serve(const ConnectionPtr& connection, const wire::Request& request);
    void ResumeWaiting();

    Clock& clock;
    GroupCommit& commits;
    Sessions& sessions;
    Router& router;
    std::set<ConnectionId> waiting;
    QObject owner;
};

}  // namespace tavlo::server
