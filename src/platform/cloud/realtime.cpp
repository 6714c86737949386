/*
 * Turns calls on the tree into requests and subscriptions, and converts what comes back from the
 * stored to the delivered form before a caller sees it. Query results are put in order first and
 * converted child by child. Listened queries also go through a cache kept per path, which hands
 * out unchanged children again. The connection state is a local feed, fed by the signals of the
 * connection and the sign-in.
 */
#include "platform/cloud/realtime.h"

#include "platform/cloud/auth.h"
#include "platform/cloud/connection.h"
#include "platform/cloud/subscriptions.h"

namespace tavlo {
namespace {

Realtime::Children ToChildren(const Value& stored, const TreeQuery& query) {
    Realtime::Children children = InQueryOrder(stored, query.orderBy);
    for (auto& [key, node] : children) node = ToDeliveredForm(node);
    return children;
}

}  // namespace

// The children of the latest result of a query under one path, stored and delivered. A child that comes again as it
// was, when the query is listened to again as well, is the very node delivered before.
class Realtime::Results {
public:
    // Compares each child with its stored form from the last result. If only b of a, b and c
    // changed, just b is converted, and a and c are taken from the cache. The cache is rebuilt
    // each time, so a child missing from this result is forgotten.
    Children Next(const Value& stored, const TreeQuery& query) {
        Children children = InQueryOrder(stored, query.orderBy);
        QHash<QString, Delivered> next;
        next.reserve(static_cast<qsizetype>(children.size()));
        for (auto& [key, node] : children) {
            const auto known = last.constFind(key);
            Value delivered = known != last.cend() && known->stored == node ? known->delivered : ToDeliveredForm(node);
            // Has to copy the stored form before the next line overwrites it, or the next
            // comparison would be with the delivered form.
            next.insert(key, {node, delivered});
            node = std::move(delivered);
        }
        last = std::move(next);
        return children;
    }

private:
    struct Delivered {
        Value stored;
        Value delivered;
    };

    QHash<QString, Delivered> last;
};

Realtime::Realtime(Connection& connection, Subscriptions& subscriptions, const Auth& auth, Clock& clock)
    : connection(connection), subscriptions(subscriptions), clock(clock), connected(clock) {
    // Gives whoever listens before the first connection a value to start with, false.
    connected.Publish(false);
    connect(&connection, &Connection::Ready, this, &Realtime::ShowConnected);
    connect(&connection, &Connection::Lost, this, &Realtime::ShowConnected);
    connect(&auth, &Auth::UserChanged, this, &Realtime::ShowConnected);
}

// Posted, so that what a handler writes comes after the requests that waited for the connection.
void Realtime::ShowConnected() {
    // The state is captured now and not when the task runs, so a short loss is still published as
    // false and then true.
    clock.Post(this, [this, signedIn = connection.SignedIn()] { connected.Publish(signedIn); });
}

void Realtime::Read(const QString& path, Callback<Value> answer) {
    const auto deliver = [answer](const Error& error, const Value& stored) { answer(error, ToDeliveredForm(stored)); };
    connection.Request(wire::ReadTree{path}, Callback<Value>(this, deliver));
}

void Realtime::Query(const QString& path, const TreeQuery& query, Callback<Children> answer) {
    const auto deliver = [=](const Error& error, const Value& stored) { answer(error, ToChildren(stored, query)); };
    connection.Request(wire::ReadTree{path, query}, Callback<Value>(this, deliver));
}

Listener Realtime::Listen(const QString& path, Watcher::Handler handler, Done refused) {
    // Answered locally: no subscription is made, and `refused` is not used.
    if (path == connectedPath) return connected.Listen(std::move(handler));
    const auto deliver = [handler](const Value& stored) { handler(ToDeliveredForm(stored)); };
    return subscriptions.Listen(wire::ListenToTree{path}, deliver, std::move(refused));
}

Listener Realtime::ListenToQuery(const QString& path, const TreeQuery& query,
                                 std::function<void(const Children&)> handler, Done refused) {
    // Held by the map as well as by the handler, so the cache outlasts a stopped listener. Queries
    // under the same path share it; as a node is reused only when its stored form is equal, one
    // query cannot give another an outdated child.
    std::shared_ptr<Results>& held = results[path];
    if (!held) held = std::make_shared<Results>();
    const auto deliver = [handler, query, results = held](const Value& stored) {
        handler(results->Next(stored, query));
    };
    return subscriptions.Listen(wire::ListenToTree{path, query}, deliver, std::move(refused));
}

// The value goes out as given; only what is read gets converted.
void Realtime::Set(const QString& path, Value value, Done done) {
    connection.Request(wire::SetTree{path, std::move(value)}, std::move(done));
}

void Realtime::Update(const QString& path, ValueMap updates, Done done) {
    connection.Request(wire::UpdateTree{path, std::move(updates)}, std::move(done));
}

void Realtime::SetOnDisconnect(const QString& path, Value value, Done done) {
    connection.Request(wire::SetOnDisconnect{path, std::move(value)}, std::move(done));
}

}  // namespace tavlo
