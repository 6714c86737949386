#pragma once

#include "core/tricks/trick_actions.h"

// Before the first trick, each seat passes four cards, its dees, to the next seat.
namespace tavlo::hearts {

inline constexpr int cardsPerPass = 4;
using Dees = std::array<Card, cardsPerPass>;

struct Pass {
    Seat player;
    Dees cards;

    bool operator==(const Pass&) const = default;
};

// From the lowest bit: the seat (2 bits), then the cards from the last to the first (6 bits each).
qint64 CompressDees(const Pass& pass);
// The cards are not checked.
Pass DecompressDees(qint64 payload);
inline Action SelectDees(const Pass& pass) { return MakeTrickAction(TrickAction::Bid, CompressDees(pass)); }

// They are four different cards of this hand.
bool CanPass(const Cards& hand, const Dees& dees);

}  // namespace tavlo::hearts
