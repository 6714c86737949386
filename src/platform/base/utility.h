#pragma once

#include <QStringList>

#include <algorithm>
#include <ranges>

#include "platform/base/value.h"

namespace tavlo {

// A per-seat array, which arrives as a list or as a map of decimal indexes. Missing entries are `fallback`; a list
// longer than `length` comes back whole.
ValueList GetList(const ValueMap& map, const QString& key, int length, const Value& fallback = {});

// The same items, as often each, in any order.
bool IsEquivalent(const std::ranges::forward_range auto& first, const std::ranges::forward_range auto& second) {
    return std::ranges::is_permutation(first, second);
}

// Items are texts, integers or values; a null value is the empty text.
QString Join(const QString& separator, const std::ranges::input_range auto& items) {
    QStringList texts;
    for (const auto& item : items) {
        const Value value(item);
        texts << (value.IsNull() ? QString() : value.ToString());
    }
    return texts.join(separator);
}

// An indented dump for the log.
QString DeepPrint(const Value& value, int level = 0);

}  // namespace tavlo
