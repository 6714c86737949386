#include "server/tree/match_cache.h"

#include "core/game_rules.h"
#include "platform/wire/tree.h"
#include "server/title.h"

namespace tavlo::server {

MatchPtr MatchCache::Read(const QString& roomId, const Value& room) {
    const auto found = entries.find(roomId);
    if (found != entries.end() && found->second.room == room) return found->second.match->Clone();
    MatchPtr match = title.rules.CreateMatch(ToDeliveredForm(room));
    entries[roomId] = {room, match};
    return match->Clone();
}

}  // namespace tavlo::server
