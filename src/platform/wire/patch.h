#pragma once

#include <QStringList>

#include <vector>

#include "platform/base/value.h"

namespace tavlo {

// The keys from a value down to one of its descendants.
using Path = QStringList;

struct Change {
    Path path;
    Value value;

    bool operator==(const Change&) const = default;
};

// What turns one state of a listened value into the next. Each change puts its value at its path, where an index one
// past the end of a list appends; Value::DeleteField() removes a map's entry.
using Patch = std::vector<Change>;

// Empty when nothing differs. Branches that the two values share are not walked.
Patch Diff(const Value& before, const Value& after);
// Throws DecodeError when the patch does not fit the value.
void ApplyPatch(Value& value, const Patch& patch);

}  // namespace tavlo
