#include "games/hearts/hearts_game.h"

#include "games/hearts/hearts_vars.h"

namespace tavlo::hearts {

Game MakeGame(const GameRules& rules, const Settings& settings) {
    return {
        .s = std::make_unique<HeartsVars>(rules, settings),
        .templates =
            {
                {"Settings/HEARTS", "Tavlo/Games/Common/TrickLimits.qml"},
                {"Options/HEARTS", "Tavlo/Games/Hearts/HeartsOptions.qml"},
                {"GameOptions/HEARTS", "Tavlo/Games/Hearts/HeartsOptions.qml"},
            },
    };
}

}  // namespace tavlo::hearts
