#pragma once

#include "platform/base/value.h"

namespace tavlo {

class Connection;

// Usage events. One that cannot be sent is lost, and nobody is told.
class Analytics {
public:
    explicit Analytics(Connection& connection) : connection(connection) {}

    void LogEvent(const QString& name, ValueMap parameters = {});

private:
    Connection& connection;
};

}  // namespace tavlo
