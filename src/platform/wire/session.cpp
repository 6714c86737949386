#include "platform/wire/session.h"

namespace tavlo {

Value ToValue(const Session& session) {
    const AuthUser& user = session.user;
    return ValueMap{{"id", user.id}, {"email", user.email}, {"createdAt", user.createdAt}, {"token", session.token}};
}

Session ToSession(const Value& value) {
    return {{value["id"].AsText(), value["email"].AsText(), value["createdAt"].AsInstant()}, value["token"].AsText()};
}

}  // namespace tavlo
