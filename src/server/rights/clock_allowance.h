#pragma once

#include <chrono>

namespace tavlo::server {

// A client counts a turn's time, and a tournament table's time to gather, from when it saw them begin, on a clock that
// it sets by the server's. Its own estimate may run a little ahead of the server, and a late move or start written then
// is no foul.
inline constexpr std::chrono::milliseconds clockAllowance{2000};

}  // namespace tavlo::server
