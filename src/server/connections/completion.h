#pragma once

#include <functional>

#include "platform/base/value.h"
#include "platform/wire/error.h"

namespace tavlo::server {

// Completes a request, exactly once. The value counts only without an error.
using Completion = std::function<void(const Error&, const Value&)>;

}  // namespace tavlo::server
