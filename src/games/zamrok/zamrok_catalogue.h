/*
 * Builds the awards and the market list of Zamrok, afresh on every call.
 */
#pragma once

#include "games/common/awards/families.h"

namespace tavlo::zamrok {

WinLadders WinAwards();
FeatLadders FiftyAwards();
Ladder SaimahAwards();

std::vector<Achievement> Achievements();
std::vector<Mart> Market(MartCategory category);

}  // namespace tavlo::zamrok
