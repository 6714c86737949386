/*
 * Answers the server's questions about a room straight from its stored node, without replaying the
 * match. The functions keep no state and change nothing, so they can be asked of a node before a
 * write as well as after it.
 */
#include "server/tree/room_node.h"

#include <algorithm>

#include "core/ids.h"
#include "core/room_settings.h"
#include "server/base/values.h"

namespace tavlo::server::room {
namespace {

// The values of "k" as stored, 0, 1 and 2, so the order here must not change.
enum Lock { Gathering, Finished, Running };

}  // namespace

bool IsGathering(const Value& room) { return IntegerOf(room[u"k"]) == Gathering; }

bool IsRunning(const Value& room) { return IntegerOf(room[u"k"]) == Running; }

bool IsFinished(const Value& room) { return IntegerOf(room[u"k"]) == Finished; }

bool IsEmpty(const Value& room) { return room[u"u"].IsNull(); }

bool IsTournamentTable(const Value& room) { return !room[u"tor"].IsNull(); }

bool HasMember(const Value& room, const QString& userId) { return !room[u"u"][userId].IsNull(); }

bool HasMaster(const Value& room, const QString& userId) {
    const ValueMap& members = EntriesOf(room[u"u"]);
    // Ids are compared by their first user_id_max_length characters, so a longer id and its
    // shortened form count as the same host.
    const QString host = TextOf(room[u"o"]).left(user_id_max_length);
    const auto found =
        std::ranges::find(members, host, [](const auto& member) { return member.first.left(user_id_max_length); });
    // Testing for members first keeps begin() from being read in an empty room, which has no
    // master.
    return !members.empty() && (found != members.end() ? found : members.begin())->first == userId;
}

QStringList SeatedUsers(const Value& room) {
    QStringList users;
    for (const auto& [seat, holder] : EntriesOf(room[u"p"])) {
        // Free and excluded seats both trim to nothing, and robots are no users.
        const QString id = TextOf(holder).trimmed();
        if (!id.isEmpty() && id != robotSeat) users << id;
    }
    return users;
}

bool MayTalk(const Value& room, const QString& roomId, const Value& currentTable, const QString& userId) {
    if (!room.IsMap() || !HasMember(room, userId) || !SeatedUsers(room).contains(userId)) return false;
    if (currentTable != Value(roomId)) return false;
    try {
        return RoomSettings::Unpack(room[u"h"]).voiceChat;
    } catch (const DecodeError&) {
        // Settings that cannot be decoded mean no voice, instead of failing the request.
        return false;
    }
}

std::optional<std::int64_t> LobbyOrder(const Value& room) {
    const Value& order = room[u"q"];
    // A "q" of 57 is still listed and 58 is not; a room without members is left out whatever its
    // "q".
    if (!order.IsInteger() || order.AsInteger() > lastListed || IsEmpty(room)) return std::nullopt;
    return order.AsInteger();
}

}  // namespace tavlo::server::room
