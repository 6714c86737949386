#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/wire/patch.h"

// The realtime tree is kept, and travels to listeners, in its stored form: scalars and non-empty maps only, without
// nulls, lists or placeholders. Only the client's last step turns maps back into lists.
// Whatever checks its input here throws a Refusal with ErrorCode::BadRequest.
namespace tavlo {

inline constexpr int maxPathDepth = 8;
inline constexpr int maxKeyLength = 128;

// "r10/room/u" as its keys. Refuses an empty segment, and so the root.
Path ParseTreePath(const QString& text);

Value ToStoredForm(const Value& written, Instant now);
// A map whose keys are exactly 0..n-1 becomes a list, at every depth.
Value ToDeliveredForm(const Value& stored);

// A write as changes with full paths and stored values, where null removes. An update's changes come in key order, so
// a node is written before its children.
std::vector<Change> PlanSet(const QString& path, const Value& value, Instant now);
std::vector<Change> PlanUpdate(const QString& path, const ValueMap& updates, Instant now);

// These two skip the first `from` keys of the path, which lead to `root`.
const Value& NodeAt(const Value& root, const Path& path, qsizetype from = 0);
// Null removes, and maps that this leaves empty vanish.
void PutNode(Value& root, const Path& path, const Value& stored, qsizetype from = 0);

// The first `limit` children whose integer `orderBy` lies within the bounds, by that integer and then by key.
struct TreeQuery {
    QString orderBy;
    std::int64_t startAt = std::numeric_limits<std::int64_t>::min();
    std::int64_t endAt = std::numeric_limits<std::int64_t>::max();
    int limit = 0;
};

// A query's result travels as a map from key to child, or as null when it is empty. This gives it its order.
std::vector<ValueMap::Entry> InQueryOrder(const Value& children, const QString& orderBy);

}  // namespace tavlo
