/*
 * Offers the Hearts awards and market items to the logic and the vars.
 */
#pragma once

#include "games/common/awards/families.h"

namespace tavlo::hearts {

WinLadders WinAwards();
FeatLadders HeartlessAwards();

std::vector<Achievement> Achievements();
std::vector<Mart> Market(MartCategory category);

}  // namespace tavlo::hearts
