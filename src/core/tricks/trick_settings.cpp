#include "core/tricks/trick_settings.h"

namespace tavlo {

SettingTable TrickSettings::Table() const {
    return {
        {.name = QStringLiteral("score_limit"), .maximum = 8, .defaultValue = 3},
        {.name = QStringLiteral("hand_limit"), .maximum = unlimitedHands, .defaultValue = 0},
        {.name = QStringLiteral("time"),
         .maximum = 120,
         .defaultValue = defaultTime,
         .lowest = shortestTurn,
         .highest = longestTime},
    };
}

}  // namespace tavlo
