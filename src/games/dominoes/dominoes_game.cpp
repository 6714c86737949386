#include "games/dominoes/dominoes_game.h"

#include "games/dominoes/dominoes_vars.h"

namespace tavlo::dominoes {

Game MakeGame(const GameRules& rules, const Settings& settings) {
    return {
        .s = std::make_unique<DominoesVars>(rules, settings),
        .templates =
            {
                {"Settings/DOMINOES", "Tavlo/Games/Dominoes/DominoesSettings.qml"},
            },
    };
}

}  // namespace tavlo::dominoes
