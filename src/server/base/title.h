#pragma once

#include <QString>

#include "platform/base/project.h"

namespace tavlo {
class GameRules;
}

namespace tavlo::server {

// What the server needs to know of the game that it serves.
struct Title {
    explicit Title(Project project);

    QString name;
    QString leaderboardComp;  // The headline statistic: "fifties".
    QString weeklyComp;       // The stem of the counters of special results: "saimah".
    const GameRules& rules;   // Which read a finished match as the game does.
};

}  // namespace tavlo::server
