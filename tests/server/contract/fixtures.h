#pragma once

#include <gmock/gmock.h>

#include "core/game_rules.h"
#include "games/titles/titles.h"
#include "server/harness/backend.h"
#include "support/printers.h"

namespace tavlo {

inline constexpr ErrorCode ok = ErrorCode::None;

inline void PrintTo(ErrorCode code, std::ostream* out) { *out << "code " << static_cast<int>(code); }

// Everything that a listener was shown.
class Recording {
public:
    Recording(TestPlayer& player, const QString& path) : listener(player->realtime.Listen(path, Keeper())) {}
    Recording(TestPlayer& player, const DocumentPath& path) : listener(player->documents.Listen(path, Keeper())) {}
    Recording(const Recording&) = delete;

    Value Last() const { return values.empty() ? Value() : values.back(); }

    ValueList values;

private:
    Watcher::Handler Keeper() {
        return [this](const Value& value) { values.push_back(value); };
    }

    Listener listener;
};

// A player's own short map as the game writes it into a room, for a player who has no handle yet.
inline ValueMap ShortMap() { return {{"h", "Unknown"}, {"a", 0}, {"p", 0}, {"s", 0}}; }

inline ValueMap With(ValueMap map, const ValueMap& more) {
    for (const auto& [key, value] : more) map[key] = value;
    return map;
}

// The update that creates a room, with its host in seat 0.
inline ValueMap NewRoom(const TestPlayer& host, int lobbyValue = 7) {
    return {{"o", host.id().left(10) + "ROOM"},
            {"g", RulesOf(Project::Zamrok).PackMatchSettings(0, DefaultOf)},
            {"h", 0},
            {"c", 0},
            {"k", 0},
            {"m", 0},
            {"q", lobbyValue},
            {"s/0", 0},
            {"0/0", "deal"},
            {"t", Value::ServerTime()},
            {"p", ValueList{host.id(), "", "", ""}},
            {"u/" + host.id(), ShortMap()}};
}

inline Value ReadDocument(Backend& backend, TestPlayer& reader, const DocumentPath& path) {
    return backend.Await<Document>([&](auto answer) { reader->documents.Get(path, answer); }).result.fields;
}

inline Value ReadNode(Backend& backend, TestPlayer& reader, const QString& path) {
    return backend.Await<Value>([&](auto answer) { reader->realtime.Read(path, answer); }).result;
}

inline ErrorCode UpdateOwn(Backend& backend, TestPlayer& player, const ValueMap& fields) {
    return backend.Await([&](Done done) { player->documents.Update(player.document(), fields, done); });
}

inline ErrorCode UpdateNode(Backend& backend, TestPlayer& player, const QString& path, const ValueMap& updates) {
    return backend.Await([&](Done done) { player->realtime.Update(path, updates, done); });
}

}  // namespace tavlo
