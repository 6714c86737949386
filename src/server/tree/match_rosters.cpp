#include "server/tree/match_rosters.h"

#include "platform/base/clock.h"
#include "server/names.h"
#include "server/tree/room_node.h"
#include "server/tree/tree.h"
#include "server/values.h"

namespace tavlo::server {
namespace {

constexpr std::chrono::minutes timeToCount{5};

}  // namespace

void MatchRosters::OnRoomWritten(const QString& writerId, const QString& roomId, const Value& before,
                                 const Value& after) {
    const bool wasRunning = room::IsRunning(before);
    if (!wasRunning && !room::IsRunning(after)) return;
    if (wasRunning && room::IsRunning(after) && before[u"p"] == after[u"p"]) return;

    Value roster = wasRunning ? tree.Get(roots::rosters, roomId) : Value();
    for (const QString& id : room::SeatedUsers(wasRunning ? before : after)) roster.EditMap()[id] = true;
    if (room::IsRunning(after)) return tree.Put(roots::rosters, roomId, roster);

    tree.Put(roots::rosters, roomId, {});
    if (!room::IsFinished(after) || roster.IsNull()) return;
    tree.Put(roots::finishes, writerId,
             ValueMap{{"until", ToUnixMs(clock.UtcNow() + timeToCount)}, {"players", roster}});
}

bool MatchRosters::HasJustFinishedWith(const QString& finisherId, const QString& playerId) const {
    const Value finish = tree.Get(roots::finishes, finisherId);
    return !finish["players"][playerId].IsNull() && ToUnixMs(clock.UtcNow()) < IntegerOf(finish["until"]);
}

void MatchRosters::Spend(const QString& finisherId) { tree.Put(roots::finishes, finisherId, {}); }

}  // namespace tavlo::server
