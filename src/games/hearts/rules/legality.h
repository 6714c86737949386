#pragma once

#include "core/tricks/trick.h"

namespace tavlo::hearts {

class HeartsMatch;

// The opening lead is a club or a diamond, failing those a spade, and only then a heart.
bool CanOpenWith(Card card, const Cards& hand);

// Whether the seat on turn may play this card of its hand: after the opening lead, the only duty is to follow suit.
// It does not ask whether the passes are in; HeartsRules::IsLegal does.
bool CanPlay(const HeartsMatch& match, Card card);

}  // namespace tavlo::hearts
