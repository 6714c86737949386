#pragma once

#include <QObject>

#include <exception>
#include <optional>
#include <set>
#include <vector>

#include "server/connections/connection.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Documents;
class GroupCommit;
class Router;
class Sessions;
class Worker;

// Takes each connection's frames, and decides when their requests run: in order, and reads only between commits.
class Dispatcher {
public:
    Dispatcher(Clock& clock, GroupCommit& commits, Sessions& sessions, Router& router, Documents& documents,
               Worker& worker);

    void Receive(ConnectionId id, const QByteArray& frame);

private:
    enum class Serving { WaitersOnly, Everything };

    // A frame as the worker or the event loop decoded it: a request, or what was wrong with it.
    struct Decoded {
        static Decoded Of(const QByteArray& frame);

        std::optional<wire::Request> request;
        std::exception_ptr failure;
    };

    void Decode(const ConnectionPtr& connection);
    void Take(const ConnectionPtr& connection, qsizetype frameSize, Decoded decoded);

    bool Afford(Connection& connection, wire::RequestId id, std::int64_t cost);
    void Drain(const ConnectionPtr& connection, Serving serving = Serving::Everything);
    void Serve(const ConnectionPtr& connection, const wire::Request& request);
    // Holds the connection while the documents are loaded, then tries the request again.
    void Prefetch(const ConnectionPtr& connection, const wire::Request& request,
                  const std::vector<DocumentPath>& paths);
    void ResumeWaiting();

    Clock& clock;
    GroupCommit& commits;
    Sessions& sessions;
    Router& router;
    Documents& documents;
    Worker& worker;
    std::set<ConnectionId> waiting;
    QObject owner;
};

}  // namespace tavlo::server
