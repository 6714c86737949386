#include "server/auth/throttle.h"

#include "platform/base/clock.h"
#include "platform/wire/error.h"
#include "server/limits.h"

namespace tavlo::server {

void Throttle::Count(const QString& userId) {
    const Duration now = clock.Now();
    std::erase_if(windows, [now](const auto& entry) { return entry.second.end <= now; });
    Window& window = windows.try_emplace(userId, Window{now + limits::triesWindow}).first->second;
    if (window.used >= tries) throw Refusal(ErrorCode::TooManyRequests, "Too many attempts");
    ++window.used;
}

}  // namespace tavlo::server
