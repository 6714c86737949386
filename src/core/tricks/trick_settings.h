#pragma once

#include "core/setting_table.h"

namespace tavlo {

// The top of the "hand_limit" slider, which means no limit, as 0 does.
inline constexpr int unlimitedHands = 26;
// The shortest turn that the host page offers, in seconds.
inline constexpr int shortestTurn = 5;

// The match settings of a trick-taking game, which differ from game to game in these numbers only.
struct TrickSettings {
    int lowestScoreLimit;
    int scoreLimitStep;
    int defaultTime;  // seconds for a turn
    int longestTime;  // the top of the host page's turn-time slider

    // "score_limit", "hand_limit" and "time".
    SettingTable Table() const;
    // The total that a stored "score_limit" stands for.
    constexpr int ScoreLimit(int stored) const { return lowestScoreLimit + stored * scoreLimitStep; }
};

}  // namespace tavlo
