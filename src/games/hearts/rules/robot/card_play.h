#pragma once

#include "core/tricks/trick.h"

// The robot plays out the current trick for each card that it might play, and looks no further. It sees all four
// hands. It takes the ace for the lowest card, so an ace can upset its forecast.
namespace tavlo::hearts {

// The cards that the robot considers, in the order of the hand. It is stricter than the rules: it opens with the ace
// of clubs when it can, and leads no heart before one has fallen.
Cards GetLegalMoves(const Cards& hand, const Cards& trick, bool heartsBroken, bool isFirstTrick);
// The card that the robot expects of a seat that is still to play to the trick.
Card GetOptimalOpponentPlay(const Cards& hand, const Cards& trick, bool isFirstTrick);
// Higher is better.
int EvaluateMove(Card move, const Hands& hands, const Cards& trick, Seat seat);

// The best of the cards considered, the first among equals.
Card GetMove(const Hands& hands, const Cards& trick, Seat seat, bool heartsBroken);

}  // namespace tavlo::hearts
