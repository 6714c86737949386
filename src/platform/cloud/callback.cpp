/*
 * Runs a function and turns a standard exception out of it into a logged warning.
 */
#include "platform/cloud/callback.h"

#include "platform/base/log.h"

namespace tavlo {

void RunGuarded(const std::function<void()>& code) {
    try {
        code();
    } catch (const std::exception& error) {
        qCWarning(logTavlo) << "An answer from the back end could not be handled:" << error.what();
    }
}

}  // namespace tavlo
