/*
 * Reads values without trusting their type: one of the wrong type reads as empty or zero instead
 * of throwing. The size and comparison functions build on these reads, so they take a value of any
 * shape.
 */
#include "server/base/values.h"

#include <algorithm>

#include "platform/wire/error.h"

namespace tavlo::server {

const ValueMap& EntriesOf(const Value& value) {
    // The result is a reference, so the empty map must outlive the call.
    static const ValueMap none;
    return value.IsMap() ? value.AsMap() : none;
}

const ValueList& ItemsOf(const Value& value) {
    static const ValueList none;
    return value.IsList() ? value.AsList() : none;
}

QString TextOf(const Value& value) { return value.IsText() ? value.AsText() : QString(); }

std::int64_t IntegerOf(const Value& value) { return value.IsInteger() ? value.AsInteger() : 0; }

bool FitsInt(const Value& value) { return value.IsInteger() && std::in_range<int>(value.AsInteger()); }

bool Holds(const ValueList& list, const Value& item) { return std::ranges::find(list, item) != list.end(); }

// Lists the added or changed keys first, then the removed ones, so no key comes twice. A side that
// is not a map counts as empty: from null to a map, every key has changed.
QStringList ChangedKeys(const Value& before, const Value& after) {
    QStringList keys;
    for (const auto& [key, value] : EntriesOf(after)) {
        const Value* old = EntriesOf(before).Find(key);
        if (!old || *old != value) keys << key;
    }
    for (const auto& [key, value] : EntriesOf(before)) {
        if (!EntriesOf(after).Contains(key)) keys << key;
    }
    return keys;
}

namespace {

bool IsContainer(const Value& value) { return value.IsList() || value.IsMap(); }

// Lists of many small values are common, so a scalar costs no call.
std::size_t ScalarSize(const Value& value) {
    return sizeof(std::int64_t) + (value.IsText() ? static_cast<std::size_t>(value.AsText().size()) : 0);
}

}  // namespace

// Counts eight bytes for each value, plus the length of its text or key, and goes down into nested
// containers. The list [1, "abc"] takes 8 + 8 + (8 + 3) = 27.
std::size_t StoredSize(const Value& value) {
    if (!IsContainer(value)) return ScalarSize(value);
    std::size_t size = sizeof(std::int64_t);
    for (const Value& item : ItemsOf(value)) size += IsContainer(item) ? StoredSize(item) : ScalarSize(item);
    for (const auto& [key, entry] : EntriesOf(value)) {
        size += key.size() + (IsContainer(entry) ? StoredSize(entry) : ScalarSize(entry));
    }
    return size;
}

void CheckSize(const Value& value, std::size_t bytes) {
    if (StoredSize(value) > bytes) throw Refusal(ErrorCode::BadRequest, "The value is too large");
}

}  // namespace tavlo::server
