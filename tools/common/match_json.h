#pragma once

#include "common/match_record.h"

namespace tavlo::tools {

// {"game", "g", "h", "hands": [{"actions": [deal text, integer, ...], "summary"}, ...], "scores": [...]}
QByteArray ToJsonLine(const QString& game, const MatchRecord& record);
// Reads the settings and the actions only. Throws DecodeError.
MatchRecord FromJsonLine(const QByteArray& line);

}  // namespace tavlo::tools
