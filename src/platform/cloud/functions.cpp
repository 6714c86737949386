/*
 * Sends each call by name as one request and hands the callback along with it.
 */
#include "platform/cloud/functions.h"

#include "platform/cloud/connection.h"

namespace tavlo {

void Functions::Call(const QString& name, ValueMap arguments, Done done) {
    connection.Request(wire::CallFunction{name, std::move(arguments)}, std::move(done));
}

}  // namespace tavlo
