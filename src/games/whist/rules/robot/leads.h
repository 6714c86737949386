#pragma once

#include "games/whist/rules/robot/position.h"

// What the robot leads.
namespace tavlo::whist {

// The opening lead: low to the partner's ace, else from the top.
Card OpenTrumps(const Position& position);
// The first card, in suit order, that is the highest of its suit still out; none without one.
Card CashAnyMaster(const Position& position);

Card LeadExpert(const Position& position);
Card LeadMaster(const Position& position);

}  // namespace tavlo::whist
