#pragma once

#include "platform/base/value.h"

// The lists in a player's "Users" that others write into. Each has a cap on its entries and on the size of the
// writer's own entry in it, which together keep the document well within its limit, however many strangers fill them.
namespace tavlo::server {

// Throws a Refusal that names the limit where the writer's write takes a list past one.
void CheckOthersLists(const QString& writerId, const Value& before, const Value& after);

}  // namespace tavlo::server
