/*
 * Sends usage events as one-way messages, which ask the connection for no answer.
 */
#include "platform/cloud/analytics.h"

#include "platform/cloud/connection.h"

namespace tavlo {

void Analytics::LogEvent(const QString& name, ValueMap parameters) {
    connection.Tell(wire::LogEvent{name, std::move(parameters)});
}

}  // namespace tavlo
