#include "games/whist/whist_game.h"

#include "games/whist/whist_vars.h"

namespace tavlo::whist {

Game MakeGame(const GameRules& rules, const Settings& settings) {
    return {
        .s = std::make_unique<WhistVars>(rules, settings),
        .templates =
            {
                {"Settings/WHIST", "Tavlo/Games/Common/TrickLimits.qml"},
                {"Options/WHIST", "Tavlo/Games/Whist/WhistOptions.qml"},
                {"GameOptions/WHIST", "Tavlo/Games/Whist/WhistOptions.qml"},
            },
    };
}

}  // namespace tavlo::whist
