#pragma once

#include <QHash>

#include <functional>
#include <map>
#include <unordered_map>

#include "server/connections/connection.h"

namespace tavlo::server {

// Who listens to what. A topic names one document, node or query; each listener remembers what it was last shown,
// and is sent the difference.
class Listeners {
public:
    // What a listener's user may see of the topic's value. A Refusal ends the listener. It is asked at every delivery,
    // which nobody pays for, so it loads nothing: what it needs to know besides the value it holds already.
    using View = std::function<Value(const Value&)>;

    struct Subscription {
        QString topic;
        View view;
        Value current;
        int weight = 1;
    };

    // Sends the first event, and gives its size. Throws a Refusal.
    qsizetype Add(const Connection& connection, wire::RequestId id, const Subscription& subscription);
    void Remove(ConnectionId connection, wire::RequestId id);
    void RemoveAll(ConnectionId connection);

    bool AnyOn(const QString& topic) const { return topics.contains(topic); }
    // Only confirmed values may be published.
    void Publish(const QString& topic, const Value& value);

private:
    using Key = std::pair<ConnectionId, wire::RequestId>;

    struct Listener {
        const Connection* connection;
        View view;
        Value shown;
        int weight;
    };

    struct Held {
        std::map<wire::RequestId, QString> topics;
        int weight = 0;
    };

    std::unordered_map<QString, std::map<Key, Listener>> topics;
    std::unordered_map<ConnectionId, Held> held;
};

}  // namespace tavlo::server
