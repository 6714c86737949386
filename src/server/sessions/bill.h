#pragma once

#include <cstddef>
#include <functional>

namespace tavlo::server {

// Charges the writer for the bytes that storing a write rewrites, before anything is stored. Throws a Refusal when
// the writer's allowance cannot pay for them.
using Bill = std::function<void(std::size_t storedBytes)>;

}  // namespace tavlo::server
