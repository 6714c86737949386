#pragma once

#include <QString>

#include <chrono>

#include "server/base/options.h"

namespace tavlo::server {

inline constexpr std::chrono::hours resetLinkLifetime{1};

// Hands the mail to sendmail, or leaves it in the outbox. It blocks, so it belongs on a worker. False on failure.
bool SendResetMail(const Options& options, const QString& email, const QString& token);

}  // namespace tavlo::server
