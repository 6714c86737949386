/*
 * Defines the log category, which by default passes warnings and worse.
 */
#include "platform/base/log.h"

namespace tavlo {

Q_LOGGING_CATEGORY(logTavlo, "tavlo", QtWarningMsg)

}  // namespace tavlo
