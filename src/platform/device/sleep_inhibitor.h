#pragma once

#include <QDBusConnection>

namespace tavlo {

// Asks the desktop's screen saver to stay away for as long as this object lives. Without one, nothing happens.
class SleepInhibitor {
public:
    SleepInhibitor();
    SleepInhibitor(const SleepInhibitor&) = delete;
    SleepInhibitor& operator=(const SleepInhibitor&) = delete;
    ~SleepInhibitor();

private:
    // The desktop forgets the request when the connection that made it closes, so it has one of its own.
    QDBusConnection bus;
};

}  // namespace tavlo
