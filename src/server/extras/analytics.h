#pragma once

#include "platform/base/value.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

// Usage events, one JSON line each in analytics.jsonl.
class Analytics {
public:
    Analytics(const Clock& clock, const QString& dataDir);

    // Throws a Refusal.
    void Log(const QString& userId, const QString& name, const ValueMap& parameters);

private:
    const Clock& clock;
    QString path;
};

}  // namespace tavlo::server
