/*
 * Holds the arithmetic of calling: how high each caller may go, and how far a call must exceed its
 * trump suit.
 */
#include "games/whist/rules/calls.h"

namespace tavlo::whist {

namespace {

constexpr int callMask = 0xF;
constexpr int firstCallCeiling = 11;
constexpr int usualMargin = 3;
constexpr int lastCallerMargin = 2;

}  // namespace

int CallInBits(qint64 payload) { return static_cast<int>(payload & callMask); }

int HighestCall(CallSpan calls) { return calls.empty() ? pass : std::ranges::max(calls); }

int CallCeiling(CallSpan earlier) { return firstCallCeiling + static_cast<int>(earlier.size()); }

// The fourth caller's ceiling is 11 + 3 = 14, more than the tricks of a hand, hence the cap.
int HighestStoredCall(CallSpan earlier) { return std::min(CallCeiling(earlier), seekTricks); }

int TrumpMargin(bool lastCallerOverAnother) { return lastCallerOverAnother ? lastCallerMargin : usualMargin; }

// After 7, pass, pass the margin is 2; after three passes it is 3.
int TrumpMarginAfter(CallSpan earlier) { return TrumpMargin(IsLastCaller(earlier) && HighestCall(earlier) != pass); }

bool IsLastCaller(CallSpan earlier) { return std::ssize(earlier) == seatCount - 1; }

}  // namespace tavlo::whist
