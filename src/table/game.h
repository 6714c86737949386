#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/s.h"

namespace tavlo {

class GraphicsController;
class LegacyRecordings;
class LogicController;
class RoomController;
class UserManager;
struct RoomsContext;
struct TableContext;

// All that a title hands to the client. Each game's folder makes its own, in MakeGame.
struct Game {
    std::unique_ptr<S> s;
    // Resource paths, such as "Settings/ZAMROK", with their QML files.
    std::map<QString, QString> templates;
    // Each table scene makes one of both, the turn flow first.
    std::function<std::unique_ptr<LogicController>(RoomController&, UserManager&)> makeLogic = {};
    std::function<std::unique_ptr<GraphicsController>(const TableContext&)> makeTable = {};
    // The reader of the recordings that the title's old releases saved, for a title that made them.
    std::function<std::unique_ptr<LegacyRecordings>(const RoomsContext&)> makeRecordings = {};
    // How high, in table units, the table draws its cards, whose faces are drawn at that size before a table is
    // asked for; none for a title without cards.
    double cardHeight = 0;
};

}  // namespace tavlo
