#pragma once

#include "games/zamrok/rules/summary.h"

namespace tavlo::zamrok {

class ZamrokMatch;

// What the finished current hand costs each seat. Nobody scores unless a seat went out.
Summary ScoreHand(const ZamrokMatch& match);

// The rating points for winning in this seat, before the rank's multiplier.
int WinnerPoints(const ZamrokMatch& match, Seat seat);

}  // namespace tavlo::zamrok
