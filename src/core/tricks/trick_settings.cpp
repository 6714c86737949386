#include "core/tricks/trick_settings.h"

namespace tavlo {

SettingTable TrickSettings::Table() const {
    return {
        {.name = QStringLiteral("score_limit"), .maximum = 8, .defaultValue = 3},
        // Its top means no limit, as the default does; the page offers the one at its top.
        {.name = QStringLiteral("hand_limit"), .maximum = unlimitedHands, .defaultValue = 0, .lowest = 1},
        {.name = QStringLiteral("time"),
         .maximum = 120,
         .defaultValue = defaultTime,
         .lowest = shortestTurn,
         .highest = longestTime},
    };
}

}  // namespace tavlo
