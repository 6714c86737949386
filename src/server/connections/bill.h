#pragma once

#include <cstdint>
#include <functional>

#include "server/base/limits.h"

namespace tavlo::server {

// Charges the requester for work before it is done. Throws a Refusal when his allowance cannot pay for it.
using Bill = std::function<void(std::int64_t cost)>;

// Of storing a value whose StoredSize this is.
constexpr std::int64_t StoringCost(std::size_t bytes) {
    return static_cast<std::int64_t>(bytes) / limits::bytesPerCost;
}

// Of loading a document or looking at a node, by its StoredSize, and of sending a reply.
constexpr std::int64_t ReadingCost(std::int64_t bytes) { return bytes / limits::readBytesPerCost; }

}  // namespace tavlo::server
