/*
 * Packs all that makes up Zamrok into one value: its settings, its QML templates by key, and the
 * makers of its logic and its table. The makers capture nothing, so they hold on to neither the
 * rules nor the settings and can be called at any later time, each call giving a new object that
 * the caller owns.
 */
#include "games/zamrok/zamrok_game.h"

#include "games/zamrok/table/zamrok_card.h"
#include "games/zamrok/table/zamrok_graphics.h"
#include "games/zamrok/zamrok_logic.h"
#include "games/zamrok/zamrok_vars.h"

namespace tavlo::zamrok {

Game MakeGame(const GameRules& rules, const Settings& settings) {
    return {
        .s = std::make_unique<ZamrokVars>(rules, settings),
        .templates =
            {
                {"Tutorials/ZAMROK", "Tavlo/Games/Zamrok/ZamrokTutorial.qml"},
                {"Settings/ZAMROK", "Tavlo/Games/Zamrok/ZamrokSettings.qml"},
                {"Options/ZAMROK", "Tavlo/Games/Zamrok/ZamrokOptions.qml"},
                {"GameOptions/ZAMROK", "Tavlo/Games/Zamrok/ZamrokOptions.qml"},
                {"QuickHandDrop/ZAMROK", "Tavlo/Games/Zamrok/ZamrokQuickHand.qml"},
            },
        .makeLogic = [](RoomController& rooms,
                        UserManager& users) { return std::make_unique<ZamrokLogic>(rooms, users); },
        .makeTable = [](const TableContext& context) { return std::make_unique<ZamrokGraphics>(context); },
        .cardHeight = ZamrokCard::height,
    };
}

}  // namespace tavlo::zamrok
