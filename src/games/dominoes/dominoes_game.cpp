/*
 * Bundles the parts of dominoes into one Game: the configuration is built at once, while the logic
 * and the table come from factories that receive the rooms and users, or the table's context, when
 * they are called.
 */
#include "games/dominoes/dominoes_game.h"

#include "games/dominoes/dominoes_logic.h"
#include "games/dominoes/dominoes_vars.h"
#include "games/dominoes/table/dominoes_graphics.h"

namespace tavlo::dominoes {

Game MakeGame(const GameRules& rules, const Settings& settings) {
    // The factories capture nothing, so they do not depend on the arguments of this call.
    return {
        .s = std::make_unique<DominoesVars>(rules, settings),
        .templates = {{"Tutorials/DOMINOES", "Tavlo/Games/Dominoes/DominoesTutorial.qml"},
                      {"Settings/DOMINOES", "Tavlo/Games/Dominoes/DominoesSettings.qml"}},
        .makeLogic = [](RoomController& rooms,
                        UserManager& users) { return std::make_unique<DominoesLogic>(rooms, users); },
        .makeTable = [](const TableContext& context) { return std::make_unique<DominoesGraphics>(context); },
    };
}

}  // namespace tavlo::dominoes
