#include "platform/cloud/messaging.h"

#include <algorithm>

#include "platform/cloud/auth.h"
#include "platform/cloud/connection.h"

namespace tavlo {

Messaging::Messaging(Connection& connection, const Auth& auth, Clock& clock) : auth(auth), clock(clock) {
    connect(&connection, &Connection::Heard, this, [this](const wire::ServerMessage& message) {
        if (const auto* push = std::get_if<wire::Push>(&message)) Wait(push->data);
    });
}

QString Messaging::Token() const { return auth.UserId(); }

void Messaging::SetPaused(bool isPaused) {
    paused = isPaused;
    clock.Post(this, [this] { HandOver(); });
}

// One of the kind and about the one that a waiting one is takes its place, as the latest; the oldest gives way to a new
// one.
void Messaging::Wait(const ValueMap& data) {
    std::erase_if(waiting, [&data](const ValueMap& earlier) {
        return earlier.Get("type") == data.Get("type") && earlier.Get("content") == data.Get("content");
    });
    if (waiting.size() >= waitingAtMost) waiting.pop_front();
    waiting.push_back(data);
    HandOver();
}

void Messaging::HandOver() {
    if (paused) return;
    for (const ValueMap& data : std::exchange(waiting, {})) emit Received(data);
}

}  // namespace tavlo
