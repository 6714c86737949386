/*
 * Replays the actions between two readings of a match on a clone, first those that close the old
 * hand, then those of the live one. An empty vector means that nothing was missed.
 */
#include "table/flow/missed_states.h"

namespace tavlo {

std::optional<std::vector<MatchPtr>> MissedStates(const Match& last, const Match& live, bool liveScores) {
    if (live < last || live.h > last.h + 1) return std::nullopt;
    // A hand read in another match has another opener, so nothing of the old reading carries over.
    if (live.h == last.h && live.curMatch != last.curMatch) return std::nullopt;

    std::vector<MatchPtr> states;
    const MatchPtr clone = last.Clone();
    if (live.h != last.h) {
        // With last.a at 5, a log that begins at 6 lacks action 5, and the gap cannot be bridged.
        if (!live.l.empty() && live.l.begin()->first > last.a) return std::nullopt;
        for (const auto& [index, action] : live.l) {
            // Passes over what `last` already holds: at 5, keys 3 and 4 are skipped.
            if (index != clone->a) continue;
            clone->UpdateWithAction(action);
            if (index == live.l.rbegin()->first) clone->CopyScores(live);
            states.push_back(clone->Clone());
        }
        clone->h = live.h;
        clone->a = 0;
        clone->firstTurn = live.firstTurn;
    }

    if (liveScores) clone->CopyScores(live);
    for (auto index = static_cast<std::size_t>(clone->a); index < live.actions.size(); ++index) {
        clone->UpdateWithAction(live.actions[index]);
        states.push_back(clone->Clone());
    }
    return states;
}

}  // namespace tavlo
