#pragma once

#include "games/common/awards/ladder.h"

// The achievements that every title has.
namespace tavlo {

// What winning matches earns.
struct WinLadders {
    // How a title names the ladder of a robot level ("easy") or of a rank ("A").
    struct Names {
        QString code;
        QString counter;
    };
    using Naming = Names (*)(const QString&);

    // With the names that most titles use.
    explicit WinLadders(const QString& rowCounter);
    WinLadders(const QString& rowCounter, Naming levelNames, Naming rankNames);

    std::vector<Ladder> levels;  // Against the robots, by the preference "diff". Nobody can choose the last.
    std::vector<Ladder> ranks;   // Online, by the index of the winner's rank.
    Ladder row;
    Ladder day;
    Ladder week;
};

// What a game's own feat earns, such as a seek.
struct FeatLadders {
    Ladder offline;
    Ladder online;
    Ladder row;
    Ladder day;
    Ladder week;
};

std::vector<Achievement> Promotions();
// Hidden rows that nothing grants, by their rewards.
std::vector<Achievement> Placeholders(const std::vector<int>& coins);
// The market, friends, links, and at last having them all: every list ends with these.
std::vector<Achievement> MenuAchievements();

}  // namespace tavlo
