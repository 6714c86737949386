#pragma once

#include <QObject>

#include <map>
#include <memory>
#include <vector>

#include "platform/cloud/callback.h"
#include "platform/cloud/feed.h"
#include "platform/wire/tree.h"

namespace tavlo {

class Auth;
class Connection;
class Subscriptions;

// The realtime tree, by paths such as "r10/room/u". An absent node is null, and one whose keys are exactly 0..n-1 is a
// list. A write's callback runs once it is committed, after this client's listeners have seen it.
class Realtime : public QObject {
public:
    // A query's result: keys and nodes, in the query's order.
    using Children = std::vector<ValueMap::Entry>;

    // Listened to like a node: true while the link is up and signed in.
    static constexpr char connectedPath[] = ".info/connected";

    Realtime(Connection& connection, Subscriptions& subscriptions, const Auth& auth, Clock& clock);

    void Read(const QString& path, Callback<Value> answer);
    void Query(const QString& path, const TreeQuery& query, Callback<Children> answer);
    // A refused listener stays silent until the next reconnection or sign-in, when it tries again.
    Listener Listen(const QString& path, Watcher::Handler handler, Done refused = {});
    Listener ListenToQuery(const QString& path, const TreeQuery& query, std::function<void(const Children&)> handler,
                           Done refused = {});

    void Set(const QString& path, Value value, Done done = {});
    void Remove(const QString& path, Done done = {}) { Set(path, {}, std::move(done)); }
    // The keys are paths below `path`; null removes. All of it is applied, or none.
    void Update(const QString& path, ValueMap updates, Done done = {});

    // The server writes these when this connection ends. They must be armed anew on each connection.
    void SetOnDisconnect(const QString& path, Value value, Done done = {});
    void RemoveOnDisconnect(const QString& path, Done done = {}) { SetOnDisconnect(path, {}, std::move(done)); }

private:
    class Results;

    void ShowConnected();

    Connection& connection;
    Subscriptions& subscriptions;
    Clock& clock;
    Feed connected;
    std::map<QString, std::shared_ptr<Results>> results;
};

}  // namespace tavlo
