/*
 * Answers lookups from the fetched values and falls back to the defaults key by key. The fetched
 * set is replaced as a whole, by a greeting, a change message or the answer to Fetch.
 */
#include "platform/cloud/remote_config.h"

#include "platform/cloud/connection.h"

namespace tavlo {
namespace {

QString TextOf(const ValueMap& values, const QString& key) {
    const Value value = values.Get(key);
    return value.IsNull() ? QString() : value.ToString();
}

}  // namespace

RemoteConfig::RemoteConfig(Connection& connection) : connection(connection) {
    connect(&connection, &Connection::Greeted, this, &RemoteConfig::Adopt);
    connect(&connection, &Connection::Heard, this, [this](const wire::ServerMessage& message) {
        if (const auto* changed = std::get_if<wire::ConfigChanged>(&message)) Adopt(changed->values);
    });
}

void RemoteConfig::Fetch(Done done) {
    const auto keep = [this, done](const Error& error, const Value& values) {
        // An answer without a map leaves the earlier values in place. Unlike Adopt, this does not
        // emit Updated; the caller learns of it through `done`.
        if (values.IsMap()) fetched = values.AsMap();
        done(error);
    };
    connection.Request(wire::FetchConfig{}, Callback<Value>(this, keep));
}

QString RemoteConfig::GetString(const QString& key) const {
    return TextOf(fetched.Get(key).IsNull() ? defaults : fetched, key);
}

std::int64_t RemoteConfig::GetInteger(const QString& key) const {
    bool converts = false;
    const std::int64_t number = GetString(key).toLongLong(&converts);
    // A fetched "12x" with a default of "5" gives 5; if the default does not convert either, the
    // result is 0.
    return converts ? number : TextOf(defaults, key).toLongLong();
}

bool RemoteConfig::GetFlag(const QString& key) const {
    // A fetched "yes" is neither word, so the default decides; if that fails too, the flag is
    // false.
    for (const QString& text : {GetString(key).toLower(), TextOf(defaults, key).toLower()}) {
        if (text == u"true" || text == u"1") return true;
        if (text == u"false" || text == u"0") return false;
    }
    return false;
}

void RemoteConfig::Adopt(const ValueMap& values) {
    if (values == fetched) return;
    fetched = values;
    emit Updated();
}

}  // namespace tavlo
