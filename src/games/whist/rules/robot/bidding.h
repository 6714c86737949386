#pragma once

#include "games/whist/rules/calls.h"

// The robot's call. It sees all four hands. Tables use GetNameMedium, whatever the level.
namespace tavlo::whist {

struct Naming {
    int call = pass;
    Suit trump = Suit::Clubs;  // the suit that the robot means to lead

    bool operator==(const Naming&) const = default;
};

// Calls on the length of a suit alone.
Naming GetNameEasy(const Hands& hands, CallSpan earlier, Seat seat);
// The same, but only when the pair has more sure tricks than the call to beat.
Naming GetNameMedium(const Hands& hands, CallSpan earlier, Seat seat);
// Calls in a suit that the pair commands, and leaves a partner's standing call alone.
Naming GetNameHard(const Hands& hands, CallSpan earlier, Seat seat);
// Calls one trick less than it expects with its most comfortable trump.
Naming GetNameExpert(const Hands& hands, CallSpan earlier, Seat seat);

// The tricks that a seat and its partner can expect with this trump.
int EstimateTricks(Suit trump, const Hands& hands, Seat seat);

}  // namespace tavlo::whist
