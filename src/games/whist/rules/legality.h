#pragma once

#include "core/card.h"

// What the seat on turn may call and play. Neither test asks which phase the hand is in; WhistRules::IsLegal does.
namespace tavlo::whist {

class WhistMatch;

// A number must beat the earlier calls, and leave the caller a suit short enough to lead as trump.
bool CanBid(const WhistMatch& match, int call);
// The opening lead makes trump, so its suit must be short enough for the contract. After it, players follow suit.
bool CanPlay(const WhistMatch& match, Card card);

}  // namespace tavlo::whist
