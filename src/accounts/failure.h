#pragma once

#include "platform/base/clock.h"
#include "platform/cloud/callback.h"

namespace tavlo {

inline Error NoAccount() { return {ErrorCode::NotSignedIn, "There is no account"}; }

// Refuses a request without sending it. Like the back end's answers, this one comes from the event loop.
template <typename... Results>
void FailSoon(Clock& clock, const QObject* service, const Callback<Results...>& answer, const Error& error) {
    clock.Post(service, [answer, error] { answer(error, Results{}...); });
}

}  // namespace tavlo
