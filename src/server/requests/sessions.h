#pragma once

#include <functional>
#include <map>
#include <vector>

#include "server/connections/connection.h"

namespace tavlo::server {

class GroupCommit;
class Listeners;
class TreeRequests;

// The open connections, and who is signed in on each.
class Sessions {
public:
    Sessions(GroupCommit& commits, Listeners& listeners, TreeRequests& tree)
        : commits(commits), listeners(listeners), tree(tree) {}

    ConnectionId Open(Peer& peer);
    // Null once closed.
    ConnectionPtr Find(ConnectionId id) const;
    std::vector<ConnectionPtr> OfUser(const QString& userId) const;
    void Broadcast(const wire::ServerMessage& message) const;

    // Hears of each connection that signs out or goes, before its on-disconnect writes run.
    void OnSignOut(std::function<void(const Connection&)> observer) { signedOut = std::move(observer); }

    void SignIn(Connection& connection, const QString& userId, const QByteArray& tokenHash, bool disabled);

    // The link is gone.
    void Forget(ConnectionId id);
    // The server hangs up.
    void Close(ConnectionId id);
    // Silence is counted in calls rather than read from the clock, so that a stalled server blames nobody.
    void CloseSilent(std::chrono::seconds sinceLastCall);

private:
    void SignOut(Connection& connection);
    void RunOnDisconnect(Connection& connection);

    GroupCommit& commits;
    Listeners& listeners;
    TreeRequests& tree;
    ConnectionId lastId = 0;
    std::map<ConnectionId, ConnectionPtr> connections;
    std::multimap<QString, ConnectionId> byUser;
    std::function<void(const Connection&)> signedOut;
};

}  // namespace tavlo::server
