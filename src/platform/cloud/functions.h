#pragma once

#include "platform/base/value.h"
#include "platform/cloud/callback.h"

namespace tavlo {

class Connection;

// What the server does when asked by name, such as "sendNotification".
class Functions {
public:
    explicit Functions(Connection& connection) : connection(connection) {}

    void Call(const QString& name, ValueMap arguments, Done done = {});

private:
    Connection& connection;
};

}  // namespace tavlo
