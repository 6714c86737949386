/*
 * Turns a Session into a map value and back, so both functions must use the same five keys.
 */
#include "platform/wire/session.h"

namespace tavlo {

Value ToValue(const Session& session) {
    const AuthUser& user = session.user;
    return ValueMap{{"id", user.id},
                    {"email", user.email},
                    {"createdAt", user.createdAt},
                    {"token", session.token},
                    {"device", session.device}};
}

// An older server gives no "device".
Session ToSession(const Value& value) {
    // The only key that may be missing: null becomes an empty proof, which tells the client to
    // keep its own.
    const Value& device = value["device"];
    return {{value["id"].AsText(), value["email"].AsText(), value["createdAt"].AsInstant()},
            value["token"].AsText(),
            device.IsNull() ? QString() : device.AsText()};
}

}  // namespace tavlo
