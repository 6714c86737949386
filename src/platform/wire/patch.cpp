/*
 * Works out the difference between two values as a list of path-and-value changes, and replays
 * such a list on a value. Diff hands unequal values to DiffInto, which passes maps to DiffMaps and
 * is called back for each pair of entries that differs, all of them appending to one patch.
 * ApplyPatch runs the changes in order, each on the result of the one before, so items appended to
 * a list must come by rising index.
 */
#include "platform/wire/patch.h"

#include <algorithm>

namespace tavlo {
namespace {

void DiffInto(Patch& patch, const Path& path, const Value& before, const Value& after);

// Both maps are in key order, so one pass pairs their entries.
void DiffMaps(Patch& patch, const Path& path, const ValueMap& before, const ValueMap& after) {
    // From {a: 1, b: 2} to {b: 3, c: 4} this removes a, sets b to 3 and sets c to 4.
    auto old = before.begin();
    auto fresh = after.begin();
    while (old != before.end() || fresh != after.end()) {
        const bool bothLeft = old != before.end() && fresh != after.end();
        if (bothLeft && old->first == fresh->first) {
            if (old->second != fresh->second) DiffInto(patch, path + Path{old->first}, old->second, fresh->second);
            ++old;
            ++fresh;
        } else if (bothLeft ? KeyLess(old->first, fresh->first) : old != before.end()) {
            patch.push_back({path + Path{old->first}, Value::DeleteField()});
            ++old;
        } else {
            patch.push_back({path + Path{fresh->first}, fresh->second});
            ++fresh;
        }
    }
}

// The old list must be a true prefix: [1, 2] to [1, 2, 3] becomes one change at index 2, while [1,
// 2] to [1, 3] replaces the whole list.
bool OnlyGrew(const ValueList& before, const ValueList& after) {
    return before.size() < after.size() && std::equal(before.begin(), before.end(), after.begin());
}

// The two values differ.
void DiffInto(Patch& patch, const Path& path, const Value& before, const Value& after) {
    if (before.IsMap() && after.IsMap()) {
        DiffMaps(patch, path, before.AsMap(), after.AsMap());
    } else if (before.IsList() && after.IsList() && OnlyGrew(before.AsList(), after.AsList())) {
        for (std::size_t i = before.AsList().size(); i < after.AsList().size(); ++i) {
            patch.push_back({path + Path{QString::number(i)}, after.AsList()[i]});
        }
    } else {
        patch.push_back({path, after});
    }
}

Value& Child(Value& parent, const QString& key) {
    if (!parent.IsList()) return parent.EditMap()[key];
    ValueList& list = parent.EditList();
    const auto index = IntegerKey(key);
    // In a list of three, "3" appends an item and "4" throws.
    if (!index || *index < 0 || *index > std::ssize(list)) throw DecodeError("a patch reaches past its list");
    return *index == std::ssize(list) ? list.emplace_back() : list[*index];
}

void ApplyChange(Value& root, const Change& change) {
    const bool removes = change.value.IsPlaceholder();
    if (change.path.isEmpty()) {
        root = removes ? Value() : change.value;
        return;
    }
    Value* parent = &root;
    // Stops one key short, because the last key is either erased from its parent or assigned in
    // it.
    for (qsizetype i = 0; i + 1 < change.path.size(); ++i) parent = &Child(*parent, change.path[i]);
    if (removes) {
        parent->EditMap().Erase(change.path.last());
    } else {
        Child(*parent, change.path.last()) = change.value;
    }
}

}  // namespace

Patch Diff(const Value& before, const Value& after) {
    Patch patch;
    if (before != after) DiffInto(patch, {}, before, after);
    return patch;
}

void ApplyPatch(Value& value, const Patch& patch) {
    // A change that throws leaves those before it applied.
    for (const Change& change : patch) ApplyChange(value, change);
}

}  // namespace tavlo
