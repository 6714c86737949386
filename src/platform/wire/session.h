#pragma once

#include "platform/base/value.h"

namespace tavlo {

struct AuthUser {
    QString id;
    QString email;  // Empty while the account is anonymous.
    Instant createdAt;

    bool operator==(const AuthUser&) const = default;
};

// The answer to every kind of sign-in.
struct Session {
    AuthUser user;
    QString token;  // Empty when the one that the client holds stays in force.
};

Value ToValue(const Session& session);
Session ToSession(const Value& value);

}  // namespace tavlo
