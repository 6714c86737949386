#pragma once

#include "platform/base/value.h"
#include "server/connections/bill.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

// Usage events, one JSON line each in analytics.jsonl: only those that the game reports, each with its own texts.
class Analytics {
public:
    Analytics(const Clock& clock, const QString& dataDir);

    // The line is a write, and is paid for as one, by its bytes, before it is stored. Throws a Refusal.
    void Log(const QString& userId, const QString& name, const ValueMap& parameters, const Bill& bill);

private:
    const Clock& clock;
    QString path;
};

}  // namespace tavlo::server
