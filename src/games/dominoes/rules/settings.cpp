#include "games/dominoes/rules/settings.h"

namespace tavlo::dominoes {

const SettingTable& MatchSettingNames() {
    static const SettingTable table{
        {"playerCount", 2, 0},
        {"score_limit", 1, 0},
        {"blank_score", 1, 0},
        {"time", 60, 15, 5, 30},
        // Its top means no limit, as 0 does, which the page therefore does not offer.
        {"hand_limit", unlimitedHands, 5, 1},
    };
    return table;
}

MatchSettings MatchSettings::Unpack(const Value& packed) {
    const std::vector<int> values = UnpackSettings(MatchSettingNames(), packed);
    auto next = values.begin();
    return {
        .players = static_cast<PlayerCode>(*next++),
        .maxScore = MaxScoreOf(*next++),
        .blankScore = BlankScoreOf(*next++),
        .turnSeconds = *next++,
        .handLimit = *next == unlimitedHands ? 0 : *next,
    };
}

}  // namespace tavlo::dominoes
