#include "server/tree/match_cache.h"

#include "core/game_rules.h"
#include "platform/wire/tree.h"
#include "server/base/title.h"

namespace tavlo::server {
namespace {

// Rooms that empty out are deleted without a write that the cache sees, so it starts afresh once it holds far more
// matches than a busy server has tables.
constexpr std::size_t mostMatches = 20'000;

}  // namespace

MatchPtr MatchCache::Read(const QString& roomId, const Value& room) {
    const auto found = entries.find(roomId);
    if (found != entries.end() && found->second.room == room) return found->second.match->Clone();
    MatchPtr match = title.rules.CreateMatch(ToDeliveredForm(room));
    if (found == entries.end() && entries.size() >= mostMatches) entries.clear();
    entries[roomId] = {room, match};
    return match->Clone();
}

}  // namespace tavlo::server
