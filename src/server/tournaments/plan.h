#pragma once

#include "platform/base/value.h"

namespace tavlo::server {

// What the operator decides about a tournament.
struct TournamentPlan {
    QString name;
    int places = 0;
    int fee = 0;
    int minRank = 0;
    // For each of the two winners.
    int coins = 500;
    int stars = 0;
    // In minutes.
    int opensIn = 0;
    int registration = 30;
    int round = 30;
};

// The tournament's node, but for its creation time. Throws StartError for a plan that cannot be run.
ValueMap TournamentNode(const QString& id, const TournamentPlan& plan);

}  // namespace tavlo::server
