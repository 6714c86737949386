#pragma once

#include "platform/base/value.h"

namespace tavlo::server {

class Sessions;

struct Notification {
    QString title;
    QString body;
    QString type;
    QString content;
};

// A push goes over its addressee's connections, or is dropped. A user's push token is their id.
class Pushes {
public:
    explicit Pushes(const Sessions& sessions) : sessions(sessions) {}

    void Send(const QString& userId, const Notification& notification) const;
    // A client's push, which may only be a "message" or a "request" about its own user. Throws a Refusal.
    void SendNotification(const QString& senderId, const ValueMap& arguments) const;

private:
    const Sessions& sessions;
};

}  // namespace tavlo::server
