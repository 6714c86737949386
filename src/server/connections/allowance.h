#pragma once

#include "platform/base/instant.h"
#include "server/base/limits.h"

namespace tavlo::server {

// A connection's budget of requests, which refills with time.
class Allowance {
public:
    enum class Verdict { Granted, Refused, Flooding };

    // A refused request is charged too, so a client that does not let up ends as a flood.
    Verdict Spend(std::int64_t cost, Duration now) {
        constexpr Duration perUnit = Duration(std::chrono::seconds(1)) / limits::allowancePerSecond;
        constexpr Duration depth = perUnit * limits::allowance;
        fullAt = std::max(fullAt, now) + perUnit * cost;
        if (fullAt - now <= depth) return Verdict::Granted;
        return fullAt - now <= 2 * depth ? Verdict::Refused : Verdict::Flooding;
    }

private:
    Duration fullAt{};
};

}  // namespace tavlo::server
