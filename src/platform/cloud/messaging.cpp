#include "platform/cloud/messaging.h"

#include "platform/cloud/auth.h"
#include "platform/cloud/connection.h"

namespace tavlo {

Messaging::Messaging(Connection& connection, const Auth& auth, Clock& clock) : auth(auth), clock(clock) {
    connect(&connection, &Connection::Heard, this, [this](const wire::ServerMessage& message) {
        if (const auto* push = std::get_if<wire::Push>(&message)) {
            waiting.push_back(push->data);
            HandOver();
        }
    });
}

QString Messaging::Token() const { return auth.UserId(); }

void Messaging::SetPaused(bool isPaused) {
    paused = isPaused;
    clock.Post(this, [this] { HandOver(); });
}

void Messaging::HandOver() {
    if (paused) return;
    for (const ValueMap& data : std::exchange(waiting, {})) emit Received(data);
}

}  // namespace tavlo
