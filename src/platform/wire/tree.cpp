/*
 * Turns written values into stored ones and stored ones into delivered ones, and reads, changes
 * and orders nodes of the stored tree. A write goes through PlanSet or PlanUpdate, which parse its
 * path and let Store check and normalise its value; the path and value of each resulting change
 * are in the form that PutNode takes. Keys and depth are checked on that way in, while NodeAt,
 * PutNode and InQueryOrder take their arguments as they come.
 */
#include "platform/wire/tree.h"

#include <algorithm>

#include "platform/wire/error.h"

namespace tavlo {
namespace {

void CheckKey(const QString& key) {
    if (key.isEmpty() || key.size() > maxKeyLength || key.contains(u'/')) {
        throw Refusal(ErrorCode::BadRequest, "A key is empty, too long or holds a slash");
    }
}

// Depth counts keys from the root, so 8 passes and 9 is refused.
void CheckDepth(qsizetype depth) {
    if (depth > maxPathDepth) throw Refusal(ErrorCode::BadRequest, "The node lies too deep");
}

// Works from the leaves up: null children are dropped, and a container left without children
// becomes null itself. So [5, null, 7] is stored as {0: 5, 2: 7}, and {a: {b: null}} as null.
Value Store(const Value& written, Instant now, qsizetype depth) {
    CheckDepth(depth);
    if (written.IsPlaceholder()) {
        if (written.AsPlaceholder().kind == Placeholder::Kind::ServerTime) return ToUnixMs(now);
        throw Refusal(ErrorCode::BadRequest, "The tree knows no placeholder but the server's time");
    }
    if (!written.IsList() && !written.IsMap()) return written;

    std::vector<ValueMap::Entry> children;
    const auto add = [&](const QString& key, const Value& child) {
        CheckKey(key);
        if (Value stored = Store(child, now, depth + 1); !stored.IsNull())
            children.emplace_back(key, std::move(stored));
    };
    if (written.IsMap()) {
        for (const auto& [key, child] : written.AsMap()) add(key, child);
    } else {
        for (std::size_t i = 0; i < written.AsList().size(); ++i) add(QString::number(i), written.AsList()[i]);
    }
    return children.empty() ? Value() : Value(ValueMap(std::move(children)));
}

Change Plan(Path path, const Value& value, Instant now) {
    // The value starts at the depth of its path, so a path of three keys leaves five levels below
    // it. This has to run before the path is moved away.
    Value stored = Store(value, now, path.size());
    return {std::move(path), std::move(stored)};
}

// Integer keys come first and in order, so the two ends decide.
bool IsListLike(const ValueMap& map) {
    // Keys are distinct, so these ends leave no room for a gap: 0, 1, 2 ends in 3 - 1, but 0, 1, 3
    // does not.
    return !map.empty() && map.begin()->first == u"0" && IntegerKey((map.end() - 1)->first) == std::ssize(map) - 1;
}

// Whether the delivered form of a stored value differs from it: a map whose keys run 0, 1, 2 ... is a list.
Value Delivered(const Value& stored, bool& changed) {
    if (!stored.IsMap()) return stored;
    const ValueMap& map = stored.AsMap();
    if (IsListLike(map)) {
        changed = true;
        ValueList items;
        items.reserve(map.size());
        for (const auto& [key, child] : map) {
            // The list is new whatever its items did, so their flags do not matter.
            bool ignored = false;
            items.push_back(Delivered(child, ignored));
        }
        return items;
    }
    // A map that holds no list stays the very same map, shared with the stored one.
    std::vector<ValueMap::Entry> children;
    bool diverged = false;
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        bool childChanged = false;
        Value delivered = Delivered(entry->second, childChanged);
        // Unchanged children are passed over until the first changed one; then all entries before
        // it are copied at once, and every later one is appended, changed or not.
        if (!diverged && !childChanged) continue;
        if (!diverged) {
            diverged = true;
            children.reserve(map.size());
            children.assign(map.begin(), entry);
        }
        children.emplace_back(entry->first, std::move(delivered));
    }
    if (!diverged) return stored;
    changed = true;
    return ValueMap(std::move(children));
}

}  // namespace

Path ParseTreePath(const QString& text) {
    // Counted before splitting: "a/b/c" has two slashes and three keys. An empty text counts as
    // one key, which CheckKey then refuses.
    CheckDepth(text.count(u'/') + 1);
    const Path path = text.split(u'/');
    for (const QString& key : path) CheckKey(key);
    return path;
}

Value ToStoredForm(const Value& written, Instant now) { return Store(written, now, 0); }

Value ToDeliveredForm(const Value& stored) {
    bool changed = false;
    return Delivered(stored, changed);
}

std::vector<Change> PlanSet(const QString& path, const Value& value, Instant now) {
    return {Plan(ParseTreePath(path), value, now)};
}

std::vector<Change> PlanUpdate(const QString& path, const ValueMap& updates, Instant now) {
    const Path base = ParseTreePath(path);
    std::vector<Change> changes;
    // Both paths may pass the depth check alone and still be too deep together, which Store
    // catches. One refusal throws away the whole update.
    for (const auto& [below, value] : updates) changes.push_back(Plan(base + ParseTreePath(below), value, now));
    return changes;
}

const Value& NodeAt(const Value& root, const Path& path, qsizetype from) {
    const Value* node = &root;
    for (qsizetype i = from; i < path.size(); ++i) node = &(*node)[path[i]];
    return *node;
}

void PutNode(Value& root, const Path& path, const Value& stored, qsizetype from) {
    if (from >= path.size()) {
        root = stored;
        return;
    }
    if (!root.IsMap()) {
        // Removing something below a scalar or null must leave that value alone, whereas a real
        // write replaces it with a map.
        if (stored.IsNull()) return;
        root = ValueMap();
    }
    ValueMap& children = root.EditMap();
    Value& child = children[path[from]];
    PutNode(child, path, stored, from + 1);
    // Runs on the way back up, so removing a/b/c from {a: {b: {c: 1}}} empties each map in turn
    // and leaves null.
    if (child.IsNull()) children.Erase(path[from]);
    if (children.empty()) root = Value();
}

std::vector<ValueMap::Entry> InQueryOrder(const Value& children, const QString& orderBy) {
    if (children.IsNull()) return {};
    std::vector<std::pair<std::int64_t, const ValueMap::Entry*>> keyed;
    keyed.reserve(children.AsMap().size());
    for (const ValueMap::Entry& child : children.AsMap()) keyed.emplace_back(child.second[orderBy].AsInteger(), &child);
    // The children start in key order, and a stable sort keeps that order among equal integers.
    std::ranges::stable_sort(keyed, {}, &std::pair<std::int64_t, const ValueMap::Entry*>::first);
    std::vector<ValueMap::Entry> ordered;
    ordered.reserve(keyed.size());
    for (const auto& [key, child] : keyed) ordered.push_back(*child);
    return ordered;
}

}  // namespace tavlo
