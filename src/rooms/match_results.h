#pragma once

#include "core/match.h"
#include "platform/base/value.h"

// What the client that finishes an online match writes about it.
namespace tavlo {

// The fields that take a room out of play and clear its seats.
ValueMap FinishFields(const Match& match);

}  // namespace tavlo
