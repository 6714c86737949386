#pragma once

#include <QString>

#include <map>

#include "platform/base/instant.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

// Lets each account try something a few times in a while, from however many connections.
class Throttle {
public:
    Throttle(const Clock& clock, int tries) : clock(clock), tries(tries) {}

    // Throws a Refusal when the tries are used up.
    void Count(const QString& userId);
    void Forgive(const QString& userId) { windows.erase(userId); }

private:
    struct Window {
        Duration end;
        int used = 0;
    };

    const Clock& clock;
    int tries;
    std::map<QString, Window> windows;
};

}  // namespace tavlo::server
