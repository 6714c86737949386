#pragma once

#include <functional>
#include <vector>

#include "server/service/rig.h"

namespace tavlo::server {

// The players of a hostile case: "victim" is the one written about, "hostile" tries what he has no right to,
// "third" is somebody else at the table, and "entitled" is whoever the right does belong to, where that is another.
struct Hostile : Rig {
    explicit Hostile(Project title = Project::Zamrok) : Rig(title) {}

    RawClient& victim = Player();
    RawClient& hostile = Player();
    RawClient& third = Player();
    RawClient& entitled = Player();
};

// A hole that a hostile player has tried. Both plays start from the state that "arrange" leaves. The hostile play may
// be refused or accepted, but must leave "stored" as it was; the entitled play must work, and change it.
struct Hole {
    const char* name;
    std::function<void(Hostile&)> arrange;
    std::function<Value(Hostile&)> stored;
    std::function<void(Hostile&)> hostile;
    std::function<void(Hostile&)> entitled;
    Project title = Project::Zamrok;
};

// What the holes of several areas write.
inline constexpr Instant someTime = VirtualClock::defaultStart;
inline const QString cupTable = QStringLiteral("cup01_0_00");

inline Value Union(Value item) { return Value::ArrayUnion({std::move(item)}); }
inline Value Removal(Value item) { return Value::ArrayRemove({std::move(item)}); }
inline Value OwnField(RawClient& player, const QString& field) { return player.Fields(player.document())[field]; }

inline ValueMap MessageOf(const QString& id, const QString& text = "hi") {
    return {{"content", text}, {"senderId", id}, {"sentAt", someTime}, {"type", "message"}};
}

// The chat screen's invitation to the room, from one player's conversation with another. It is refused where the
// writer is no member of the room.
inline ErrorCode TryInvite(Rig& rig, RawClient& from, const RawClient& to) {
    const Value message = ValueMap{
        {"content", roomId + "|ROOM|5"}, {"senderId", from.id}, {"sentAt", rig.clock.UtcNow()}, {"type", "invite"}};
    return from.Try(Set({"Chats", from.id + '_' + to.id}, {{"messages", ValueList{message}}}));
}

inline void Invite(Rig& rig, RawClient& from, const RawClient& to) {
    ASSERT_EQ(TryInvite(rig, from, to), ErrorCode::None);
}

// The first table of round 0 of the tournament "cup01", as the server makes it: robots hold seats 1 to 3, and seat 0
// is kept for the player of the reservation.
inline ValueMap CupTable(const ValueMap& reservation, const Value& settings) {
    return {{"o", "----------Cup"},
            {"g", 3},
            {"h", settings},
            {"c", 0},
            {"k", 0},
            {"m", 0},
            {"q", 100},
            {"s", ValueList{0}},
            {"p", ValueList{"", "robot", "robot", "robot"}},
            {"v", ValueMap{{"0", reservation}}},
            {"tor", "cup01"},
            {"t", 1}};
}

// The victim hosts in seat 0, "hostile" plays seat 1, robots hold seats 2 and 3, and "entitled" watches.
void Table(Hostile& rig);
// The history of the room's first match.
DocumentPath History(const QString& room = roomId);

// The holes of each area of rights.
std::vector<Hole> SeatHoles();
std::vector<Hole> UserHoles();
std::vector<Hole> FigureHoles();
std::vector<Hole> RoomHoles();
// Of what strangers may write into a player's lists, his name and pushes, and handles that look like his.
std::vector<Hole> StrangerHoles();
std::vector<Hole> MoveHoles();
// Of who hears a table, and who comes in by its link, an invitation, a tournament's start or a creation's settings.
std::vector<Hole> DoorHoles();
// Of a stranger's wrong passwords, which must not keep the owner's own device out.
std::vector<Hole> SignInHoles();

}  // namespace tavlo::server
