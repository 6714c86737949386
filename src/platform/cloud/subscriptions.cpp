#include "platform/cloud/subscriptions.h"

#include "platform/base/log.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/connection.h"

namespace tavlo {
namespace {

constexpr Duration pauseWhenThrottled = std::chrono::seconds(1);

}  // namespace

struct Subscriptions::Subscription : Watcher {
    using Watcher::Watcher;
    ~Subscription() {
        if (home) home->Remove(*this);
    }

    QPointer<Subscriptions> home;
    Key key = 0;
    wire::Operation operation;
    Done refused;
    wire::RequestId id = wire::noReply;  // While attached.
    Value value;
};

Subscriptions::Subscriptions(Connection& connection, const Auth& auth, Clock& clock)
    : connection(connection), clock(clock) {
    connect(&auth, &Auth::UserChanged, this, &Subscriptions::AttachAll);
    connect(&connection, &Connection::Ready, this, &Subscriptions::AttachAll);
    connect(&connection, &Connection::Lost, this, [this] { attached.clear(); });
    connect(&connection, &Connection::Heard, this, &Subscriptions::OnMessage);
}

Listener Subscriptions::Listen(wire::Operation operation, Watcher::Handler handler, Done refused) {
    auto subscription = std::make_shared<Subscription>(std::move(handler));
    subscription->home = this;
    subscription->key = ++lastKey;
    subscription->operation = std::move(operation);
    subscription->refused = std::move(refused);
    all.emplace(lastKey, subscription);
    Attach(lastKey);
    return Listener(std::move(subscription));
}

void Subscriptions::AttachAll() {
    for (const auto& [key, subscription] : all) Attach(key);
}

void Subscriptions::Attach(Key key) {
    const auto subscription = Find(key);
    if (!subscription || !connection.Up()) return;
    Detach(*subscription);
    subscription->value = {};

    const auto id = std::make_shared<wire::RequestId>();
    const auto onReply = [this, id](const Error& error, const Value&) {
        if (error) OnRefused(*id, error);
    };
    subscription->id = *id = connection.Request(subscription->operation, Callback<Value>(this, onReply));
    attached.emplace(*id, key);
}

void Subscriptions::Detach(Subscription& subscription) {
    if (attached.erase(subscription.id)) connection.Tell(wire::Unlisten{subscription.id});
}

void Subscriptions::Remove(Subscription& subscription) {
    Detach(subscription);
    all.erase(subscription.key);
}

void Subscriptions::OnMessage(const wire::ServerMessage& message) {
    if (const auto* event = std::get_if<wire::Event>(&message)) OnEvent(*event);
    if (const auto* ended = std::get_if<wire::ListenerEnded>(&message)) OnRefused(ended->listener, ended->error);
}

void Subscriptions::OnEvent(const wire::Event& event) {
    const auto subscription = FindAttached(event.listener);
    if (!subscription) return;
    try {
        ApplyPatch(subscription->value, event.patch);
    } catch (const DecodeError& error) {
        qCWarning(logTavlo) << "A listener fell out of step and starts over:" << error.what();
        return Attach(subscription->key);
    }
    subscription->Show(subscription->value);
}

void Subscriptions::OnRefused(wire::RequestId id, const Error& error) {
    const auto subscription = FindAttached(id);
    if (!subscription) return;
    attached.erase(id);
    if (error.code == ErrorCode::TooManyRequests || error.code == ErrorCode::Storage) {
        clock.After(pauseWhenThrottled, this, [this, key = subscription->key] { Attach(key); });
    } else {
        subscription->refused(error);
    }
}

std::shared_ptr<Subscriptions::Subscription> Subscriptions::Find(Key key) const {
    const auto found = all.find(key);
    return found == all.end() ? nullptr : found->second.lock();
}

std::shared_ptr<Subscriptions::Subscription> Subscriptions::FindAttached(wire::RequestId id) const {
    const auto found = attached.find(id);
    return found == attached.end() ? nullptr : Find(found->second);
}

}  // namespace tavlo
