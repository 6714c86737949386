/*
 * Both classes keep their counts in memory and drop stale entries when the next try arrives, so no
 * timer is needed. Each StartCheck that passes must be followed by Right, Wrong or Unanswered, or
 * the trier stays refused.
 */
#include "server/auth/throttle.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/wire/error.h"
#include "server/base/limits.h"

namespace tavlo::server {

void Throttle::Count(const QString& userId) {
    const Duration now = clock.Now();
    std::erase_if(windows, [now](const auto& entry) { return entry.second.end <= now; });
    // The window runs from its first try and later ones do not extend it: with 3 tries at minutes
    // 0, 5 and 10, one at 14 is refused and one at 15 opens a new window.
    Window& window = windows.try_emplace(userId, Window{now + limits::triesWindow}).first->second;
    if (window.used >= tries) throw Refusal(ErrorCode::TooManyRequests, "Too many attempts");
    ++window.used;
}

QString PasswordWaits::Trier(const QString& userId, const QByteArray& device) {
    return device.isEmpty() ? userId : userId + '/' + QString::fromLatin1(device.toHex());
}

void PasswordWaits::StartCheck(const QString& trier) {
    const Duration now = clock.Now();
    std::erase_if(triers,
                  [now](const auto& entry) { return !entry.second.checking && entry.second.readyAt + memory <= now; });
    Account& account = triers[trier];
    const Duration left = account.checking ? Duration(firstWait) : account.readyAt - now;
    if (left > Duration::zero()) {
        // Rounded up, so that 0.2 seconds left is not reported as 0.
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(left);
        throw Refusal(
            Error{ErrorCode::TooManyRequests, "Wait before signing in again", static_cast<int>(seconds.count())});
    }
    account.checking = true;
}

void PasswordWaits::Unanswered(const QString& trier) {
    if (const auto found = triers.find(trier); found != triers.end()) found->second.checking = false;
}

void PasswordWaits::Wrong(const QString& trier) {
    Account& account = triers[trier];
    account.checking = false;
    ++account.wrong;
    const int waited = account.wrong - freeTries;
    // Wrong passwords 3 to 8 give 1, 2, 4, 8, 16 and 30 seconds, the last cut from 32.
    const Duration wait = waited <= 0 ? Duration::zero() : firstWait * (1LL << std::min(waited - 1, 5));
    account.readyAt = clock.Now() + std::min<Duration>(wait, longestWait);
}

}  // namespace tavlo::server
