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

Realtime::Realtime(Connection& connection, Subscriptions& subscriptions, const Auth& auth, Clock& clock)
    : connection(connection), subscriptions(subscriptions), clock(clock), connected(clock) {
    connected.Publish(false);
    connect(&connection, &Connection::Ready, this, &Realtime::ShowConnected);
    connect(&connection, &Connection::Lost, this, &Realtime::ShowConnected);
    connect(&auth, &Auth::UserChanged, this, &Realtime::ShowConnected);
}

// Posted, so that what a handler writes comes after the requests that waited for the connection.
void Realtime::ShowConnected() {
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
    if (path == connectedPath) return connected.Listen(std::move(handler));
    const auto deliver = [handler](const Value& stored) { handler(ToDeliveredForm(stored)); };
    return subscriptions.Listen(wire::ListenToTree{path}, deliver, std::move(refused));
}

Listener Realtime::ListenToQuery(const QString& path, const TreeQuery& query,
                                 std::function<void(const Children&)> handler, Done refused) {
    const auto deliver = [=](const Value& stored) { handler(ToChildren(stored, query)); };
    return subscriptions.Listen(wire::ListenToTree{path, query}, deliver, std::move(refused));
}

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
