#pragma once

#include <optional>

#include "platform/base/value.h"

namespace tavlo {

enum class PointOperation { Set, Add, Subtract };

// What an administrator's change of stars or coins would come to.
struct PointChange {
    qint64 result = 0;
    // An increment where it can be, so that points won meanwhile are kept.
    Value toWrite = 0;
    // Only when stars cross into another rank.
    std::optional<QString> nextRank = {};
};

PointChange CalculatePointsResult(qint64 current, qint64 amount, PointOperation operation, bool isStars);

}  // namespace tavlo
