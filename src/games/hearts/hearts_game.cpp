/*
 * Puts together the parts that the application needs to run Hearts. The vars are created at once,
 * while the logic and the table are created when their factories are called, with the objects
 * handed over then.
 */
#include "games/hearts/hearts_game.h"

#include "games/common/cards/card_item.h"
#include "games/hearts/hearts_logic.h"
#include "games/hearts/hearts_vars.h"
#include "games/hearts/table/hearts_graphics.h"

namespace tavlo::hearts {

// Two template names, Options and GameOptions, lead to the same QML file, so an edit there shows
// in both.
Game MakeGame(const GameRules& rules, const Settings& settings) {
    return {
        .s = std::make_unique<HeartsVars>(rules, settings),
        .templates =
            {
                {"Tutorials/HEARTS", "Tavlo/Games/Hearts/HeartsTutorial.qml"},
                {"Settings/HEARTS", "Tavlo/Games/Common/TrickLimits.qml"},
                {"Options/HEARTS", "Tavlo/Games/Hearts/HeartsOptions.qml"},
                {"GameOptions/HEARTS", "Tavlo/Games/Hearts/HeartsOptions.qml"},
            },
        .makeLogic = [](RoomController& rooms,
                        UserManager& users) { return std::make_unique<HeartsLogic>(rooms, users); },
        .makeTable = [](const TableContext& context) { return std::make_unique<HeartsGraphics>(context); },
        .cardHeight = CardItem::size.height(),
    };
}

}  // namespace tavlo::hearts
