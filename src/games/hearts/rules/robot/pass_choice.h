#pragma once

#include "games/hearts/rules/pass.h"

namespace tavlo::hearts {

// How keen the robot is to pass a card of its hand. It sees all four hands, and takes the ace for the lowest card.
int PassScore(Card card, Seat seat, const Hands& hands);
// The four cards that it is keenest to pass, the keenest first; equal ones in the order of the hand.
Dees GetDees(Seat seat, const Hands& hands);

}  // namespace tavlo::hearts
