#pragma once

#include <optional>

#include "games/common/scores/score_sheet.h"

namespace tavlo {

// How a match ended, as its game tells the end panel.
struct MatchOutcome {
    struct Standing {
        Side side;
        int score;
        bool won;  // Crowned, and greeted with "You Win!".
    };

    std::vector<Standing> standings;
    // What the ribbon says to everybody after the game's special result, such as "Saaimah!".
    std::optional<Text> special = {};
};

}  // namespace tavlo
