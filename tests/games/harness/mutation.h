#pragma once

#include "platform/base/random.h"
#include "platform/base/value.h"

namespace tavlo::harness {

// The node as a faulty or hostile client might have left it: one key, action or deal changed, moved or removed.
ValueMap Mutate(ValueMap node, Random& random);

}  // namespace tavlo::harness
