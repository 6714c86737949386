/*
 * Decides whether a write to a room carries on its current hand without gap or overlap. The
 * changed paths are sorted into actions of that hand, actions of the next and a summary, and the
 * summary's presence then decides which of two rules applies.
 */
#include "server/rights/hand_rule.h"

#include <map>

#include "server/base/values.h"

namespace tavlo::server {
namespace {

using Actions = std::map<std::int64_t, Value>;

// The end of the unbroken run from 1, or 0 without one: keys 1, 2 and 4 give 2.
std::int64_t CurrentHand(const Value& room) {
    std::int64_t hand = 0;
    for (const auto& [key, value] : EntriesOf(room)) {
        const auto number = IntegerKey(key);
        if (!number) break;  // Numbers come first, in order.
        if (*number == hand + 1) ++hand;
    }
    return hand;
}

// Relies on the map's ascending keys: from 3, the keys 3 and 4 pass, 3 and 5 do not. An empty map
// passes.
bool RunFrom(const Actions& actions, std::int64_t index) {
    return std::ranges::all_of(actions, [&](const auto& action) {
        return action.first == index++ && (action.second.IsInteger() || action.second.IsText());
    });
}

// A key that is no number becomes -1, which RunFrom then refuses.
Actions ActionsIn(const Value& map) {
    Actions actions;
    for (const auto& [key, action] : EntriesOf(map)) actions[IntegerKey(key).value_or(-1)] = action;
    return actions;
}

}  // namespace

bool ContinuesTheHand(const NodeWrite& room) {
    const std::int64_t hand = CurrentHand(room.before);
    Actions played;
    Actions dealt;
    Value summary;
    for (const auto& [path, value] : room.changes) {
        const auto number = path.isEmpty() ? std::nullopt : IntegerKey(path[0]);
        if (!number) continue;
        if (*number == hand && path.size() == 1 && value.IsInteger()) {
            summary = value;
        } else if ((*number == hand || *number == hand + 1) && path.size() == 2) {
            (*number == hand ? played : dealt)[IntegerKey(path[1]).value_or(-1)] = value;
        } else {
            return false;
        }
    }

    const Value& standing = room.before[QString::number(hand)];
    // With actions 0 to 2 standing, the next must be 3.
    const std::int64_t next = std::ssize(EntriesOf(standing));
    if (summary.IsNull()) {
        return dealt.empty() && !room.Touches(u"l") &&
               (played.empty() || (!standing.IsInteger() && RunFrom(played, next)));
    }
    // The actions that end a hand travel in "l", beside its summary and the next deal.
    const Actions last = ActionsIn(room.after[u"l"]);
    // A hand already summed up is no longer a map, so it cannot be ended twice.
    return standing.IsMap() && played.empty() && room.Touches(u"l") && !last.empty() && RunFrom(last, next) &&
           RunFrom(dealt, 0);
}

}  // namespace tavlo::server
