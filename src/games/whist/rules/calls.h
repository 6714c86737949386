#pragma once

#include "core/tricks/trick_actions.h"

// A call is the number of tricks that a seat promises for its team, or a pass.
namespace tavlo::whist {

using Calls = std::vector<int>;
using CallSpan = std::span<const int>;

inline constexpr int pass = 0;
// A team that takes every trick of a hand has made a seek, which wins the match.
inline constexpr int seekTricks = cardsPerHand;

inline Action Bid(int call) { return MakeTrickAction(TrickAction::Bid, call); }
int CallInBits(qint64 payload);

// The contract, once everybody has called. It is `pass` while nobody has called a number.
int HighestCall(CallSpan calls);
// The first caller may go up to 11, and each later one a trick higher.
int CallCeiling(CallSpan earlier);
// A stored call above this reads as a pass.
int HighestStoredCall(CallSpan earlier);

// How far a call must exceed the length of the suit that its maker is to lead as trump.
int TrumpMargin(bool lastCallerOverAnother);
// The margin of the seat that calls after these calls.
int TrumpMarginAfter(CallSpan earlier);
// The last caller wins the contract by equalling the highest call.
bool IsLastCaller(CallSpan earlier);

}  // namespace tavlo::whist
