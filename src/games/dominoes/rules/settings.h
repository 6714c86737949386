#pragma once

#include "core/setting_table.h"

namespace tavlo::dominoes {

// The setting "playerCount". Two players sit in seats 0 and 2, three in 0, 1 and 3; four play in two teams.
enum class PlayerCode { Two, Three, Four };

constexpr int PlayersOf(PlayerCode code) { return static_cast<int>(code) + 2; }
constexpr int HandSize(PlayerCode code) { return code == PlayerCode::Three ? 9 : 7; }

// What the stored values of the settings stand for.
constexpr int MaxScoreOf(int scoreLimit) { return scoreLimit == 0 ? 51 : 101; }
constexpr int BlankScoreOf(int blankScore) { return blankScore == 0 ? 0 : 25; }
inline constexpr int unlimitedHands = 26;

const SettingTable& MatchSettingNames();

// The room key "g", unpacked.
struct MatchSettings {
    PlayerCode players;
    int maxScore;
    int blankScore;
    int turnSeconds;
    int handLimit;  // 0 for none

    static MatchSettings Unpack(const Value& packed);
};

}  // namespace tavlo::dominoes
