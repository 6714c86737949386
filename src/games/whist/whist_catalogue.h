#pragma once

#include "games/common/awards/families.h"

namespace tavlo::whist {

WinLadders WinAwards();
FeatLadders SeekAwards();
// Seeks against the other team's contract.
Ladder EpicSeekAwards();
// By the contract that was made.
Ladder ContractAwards();

std::vector<Achievement> Achievements();
std::vector<Mart> Market(MartCategory category);

}  // namespace tavlo::whist
