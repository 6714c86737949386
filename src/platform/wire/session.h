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
    // The device's proof that it has signed in to the account, which it gives with its next sign-in by e-mail. Empty
    // when the one that the client holds stays as it is.
    QString device = {};
};

Value ToValue(const Session& session);
Session ToSession(const Value& value);

}  // namespace tavlo
