#include "screens/menu/moderation/point_change.h"

#include "core/ranks.h"

namespace tavlo {
namespace {

PointChange Apply(qint64 current, qint64 amount, PointOperation operation) {
    switch (operation) {
        case PointOperation::Set: return {amount, amount};
        case PointOperation::Add: return {current + amount, Value::Increment(amount)};
        case PointOperation::Subtract: return {current - amount, Value::Increment(-amount)};
    }
    return {};
}

}  // namespace

PointChange CalculatePointsResult(qint64 current, qint64 amount, PointOperation operation, bool isStars) {
    PointChange change = Apply(current, amount, operation);
    const QString rank = GetRankFromStars(change.result);
    if (isStars && rank != GetRankFromStars(current)) change.nextRank = rank;
    return change;
}

}  // namespace tavlo
