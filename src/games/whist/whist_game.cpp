/*
 * Assembles everything that the application needs to run Whist into one Game: the variables, the
 * QML pages and the factories for logic, table and recordings. Only the variables are built at
 * once; the lambdas build the rest when called, and they capture nothing, so each object depends
 * just on the arguments of its call.
 */
#include "games/whist/whist_game.h"

#include "games/common/cards/card_item.h"
#include "games/whist/table/whist_graphics.h"
#include "games/whist/whist_logic.h"
#include "games/whist/whist_recordings.h"
#include "games/whist/whist_vars.h"
#include "platform/device/device.h"
#include "rooms/rooms_context.h"

namespace tavlo::whist {

Game MakeGame(const GameRules& rules, const Settings& settings) {
    return {
        .s = std::make_unique<WhistVars>(rules, settings),
        .templates =
            {
                {"Tutorials/WHIST", "Tavlo/Games/Whist/WhistTutorial.qml"},
                {"Settings/WHIST", "Tavlo/Games/Common/TrickLimits.qml"},
                {"Options/WHIST", "Tavlo/Games/Whist/WhistOptions.qml"},
                {"GameOptions/WHIST", "Tavlo/Games/Whist/WhistOptions.qml"},
            },
        .makeLogic = [](RoomController& rooms,
                        UserManager& users) { return std::make_unique<WhistLogic>(rooms, users); },
        .makeTable = [](const TableContext& context) { return std::make_unique<WhistGraphics>(context); },
        .makeRecordings =
            [](const RoomsContext& context) {
                // WhistRecordings keeps references to the first four arguments, so these must
                // outlive it; the folder is held as its own string.
                return std::make_unique<WhistRecordings>(context.rules, context.prefs, context.account, context.random,
                                                         context.device.Facts().dataFolder);
            },
        .cardHeight = CardItem::size.height(),
    };
}

}  // namespace tavlo::whist
