#pragma once

#include <QLoggingCategory>

namespace tavlo {

// Warnings always show; debug lines only with QT_LOGGING_RULES="tavlo.debug=true".
Q_DECLARE_LOGGING_CATEGORY(logTavlo)

}  // namespace tavlo

// A debug line, which is not even built while logging is off: TAVLO_DEBUG() << "[QUEUE] size " << size;
#define TAVLO_DEBUG() qCDebug(::tavlo::logTavlo).noquote().nospace()

// A debug line that starts with "[tag]:: ".
#define TAVLO_LOG(tag) TAVLO_DEBUG() << '[' << (tag) << "]:: "
