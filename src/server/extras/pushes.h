#pragma once

#include "platform/base/value.h"

namespace tavlo::server {

class Sessions;
class World;

struct Notification {
    QString title;
    QString body;
    QString type;
    QString content;
};

// A push goes over its addressee's connections, or is dropped. A user's push token is their id.
class Pushes {
public:
    Pushes(const Sessions& sessions, World& world) : sessions(sessions), world(world) {}

    void Send(const QString& userId, const Notification& notification) const;
    // A client's push, which may only announce, in the words that the game gives it, the sender's own message or
    // request as the addressee holds it, and never to one who blocks the sender. Throws a Refusal.
    void SendNotification(const QString& senderId, const ValueMap& arguments) const;

private:
    const Sessions& sessions;
    World& world;
};

}  // namespace tavlo::server
