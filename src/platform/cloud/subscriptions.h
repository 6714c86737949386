#pragma once

#include <QObject>

#include <map>
#include <memory>

#include "platform/cloud/callback.h"
#include "platform/cloud/listener.h"
#include "platform/wire/messages.h"

namespace tavlo {

class Auth;
class Clock;
class Connection;

// The listeners on the server's values. It keeps each value, applies the patches, and attaches the listeners anew
// after a reconnection or a sign-in.
class Subscriptions : public QObject {
public:
    Subscriptions(Connection& connection, const Auth& auth, Clock& clock);

    Listener Listen(wire::Operation operation, Watcher::Handler handler, Done refused);

private:
    struct Subscription;
    using Key = std::int64_t;

    void AttachAll();
    void Attach(Key key);
    void Detach(Subscription& subscription);
    void Remove(Subscription& subscription);
    void OnMessage(const wire::ServerMessage& message);
    void OnEvent(const wire::Event& event);
    void OnRefused(wire::RequestId id, const Error& error);
    std::shared_ptr<Subscription> Find(Key key) const;
    std::shared_ptr<Subscription> FindAttached(wire::RequestId id) const;

    Connection& connection;
    Clock& clock;
    Key lastKey = 0;
    std::map<Key, std::weak_ptr<Subscription>> all;
    std::map<wire::RequestId, Key> attached;
};

}  // namespace tavlo
