#pragma once

#include <QObject>

#include <vector>

#include "platform/cloud/listener.h"

namespace tavlo {

class Clock;

// A value that the client itself keeps, listened to like one of the server's.
class Feed {
public:
    explicit Feed(Clock& clock) : clock(clock) {}

    Listener Listen(Watcher::Handler handler);
    // Shows the value at once, so it is for the event loop only.
    void Publish(const Value& value);
    // Forgets the value and whoever listens.
    void Reset();

private:
    Clock& clock;
    std::optional<Value> current;
    std::vector<std::weak_ptr<Watcher>> watchers;
    QObject owner;
};

}  // namespace tavlo
