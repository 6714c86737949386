/*
 * Offers the awards and market items of dominoes to its logic and its configuration.
 */
#pragma once

#include "games/common/awards/families.h"

namespace tavlo::dominoes {

WinLadders WinAwards();

std::vector<Achievement> Achievements();
std::vector<Mart> Market(MartCategory category);

}  // namespace tavlo::dominoes
