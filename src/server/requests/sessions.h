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
    // Ids are given out after `idsUsed`.
    Sessions(GroupCommit& commits, Listeners& listeners, TreeRequests& tree, ConnectionId idsUsed = 0)
        : commits(commits), listeners(listeners), tree(tree), lastId(idsUsed) {}

    ConnectionId Open(Peer& peer);
    // Null once closed.
    ConnectionPtr Find(ConnectionId id) const;
    std::vector<ConnectionPtr> OfUser(const QString& userId) const;
    void Broadcast(const wire::ServerMessage& message) const;

    // Hears of each connection that signs out or goes, before its on-disconnect writes run.
    void OnSignOut(std::function<void(const Connection&)> observer) { signedOut = std::move(observer); }

    // What a request changes here is its own, as its writes are: a sign-in takes effect only with the commit of the
    // request that signs in, and runs the armed writes of the device's older links only then; an armed write is taken
    // back where the request that arms it is undone or put off, to be served again from the start. For use inside a
    // change of the GroupCommit.
    void SignIn(Connection& connection, const QString& userId, const QByteArray& tokenHash, bool disabled);
    void Arm(Connection& connection, const QString& path, const Value& value);

    // The link is gone.
    void Forget(ConnectionId id);
    // The server hangs up.
    void Close(ConnectionId id);
    // Silence is counted in calls rather than read from the clock, so that a stalled server blames nobody.
    void CloseSilent(std::chrono::seconds sinceLastCall);
    // Hangs up on everybody at once, as a crash would: nothing that their links armed runs. Gives the last id given.
    ConnectionId HangUpAll();

private:
    void TakeEffect(Connection& connection, const QString& userId, const QByteArray& tokenHash, bool disabled);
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
