/*
 * Works out what a document's fields become after a write. ApplyWrite starts from the old fields
 * and hands the work to a Writer, which holds one moment, so all server times within a write
 * agree. Set resolves the new fields as a whole, while Merge and Update walk down to single fields
 * and resolve each against its old value. Input that breaks a rule throws a Refusal, and the
 * result is returned rather than stored.
 */
#include "platform/wire/document.h"

#include <algorithm>

#include "platform/wire/error.h"
#include "platform/wire/tree.h"

namespace tavlo {
namespace {

using Kind = Placeholder::Kind;

// Well within what the decoder takes, so that a stored document always fits into a message.
constexpr int maxFieldDepth = 16;

[[noreturn]] void Refuse(const char* why) { throw Refusal(ErrorCode::BadRequest, why); }

bool Deletes(const Value& value) { return value.IsPlaceholder() && value.AsPlaceholder().kind == Kind::DeleteField; }

bool Holds(const ValueList& list, const Value& item) { return std::ranges::find(list, item) != list.end(); }

// Applies written values at one moment. `depth` counts the containers above a value.
class Writer {
public:
    explicit Writer(Instant now) : now(now) {}

    // What stands in place of `old` once `written` has replaced it.
    Value Resolve(const Value& written, const Value& old, int depth) const {
        if (depth > maxFieldDepth) Refuse("The field lies too deep");
        if (written.IsPlaceholder()) return Transform(written.AsPlaceholder(), old, depth);
        // Most values hold none, and are kept as they came rather than copied.
        if (Settled(written, depth)) return written;
        if (written.IsList()) return ResolveItems(written.AsList(), depth);

        // Only a map can get here: a plain value holds no placeholder and was returned as settled.
        std::vector<ValueMap::Entry> fields;
        for (const auto& [key, field] : written.AsMap()) {
            // Fields of a replaced map do not see what stood there before. Setting {n:
            // Increment(5)} gives 5, even if n was 10.
            if (!Deletes(field)) fields.emplace_back(key, Resolve(field, {}, depth + 1));
        }
        return ValueMap(std::move(fields));
    }

    void Merge(Value& target, const ValueMap& written, int depth) const {
        // Stricter than the check in Resolve because the fields written here lie one level further
        // down.
        if (depth >= maxFieldDepth) Refuse("The field lies too deep");
        ValueMap& fields = AsFields(target);
        for (const auto& [key, field] : written) {
            if (field.IsMap()) {
                // A written map is merged into whatever is there; a target that is not a map
                // becomes one first, so 7 merged with {a: 1} ends as {a: 1}.
                Merge(fields[key], field.AsMap(), depth + 1);
            } else {
                Put(fields, key, field, depth + 1);
            }
        }
    }

    void Update(Value& document, const QString& dottedPath, const Value& written) const {
        // Fifteen dots make sixteen names, and the last field then lies at depth 16, the deepest
        // allowed.
        if (dottedPath.count(u'.') >= maxFieldDepth) Refuse("The field lies too deep");
        const Path path = dottedPath.split(u'.');
        // Catches an empty path, a dot at either end and two dots in a row.
        if (path.contains(QString())) Refuse("A field path has an empty name");
        const Path above = path.first(path.size() - 1);
        // Without this, deleting "a.b" where a is 3 would turn a into an empty map in the loop
        // below.
        if (Deletes(written) && !NodeAt(document, above).IsMap()) return;

        Value* parent = &document;
        // Creates missing maps on the way and replaces what is not a map: writing 1 to "a.b" where
        // a is 3 gives {a: {b: 1}}.
        for (const QString& key : above) parent = &AsFields(*parent)[key];
        Put(AsFields(*parent), path.last(), written, static_cast<int>(path.size()));
    }

private:
    static ValueMap& AsFields(Value& value) {
        if (!value.IsMap()) value = ValueMap();
        return value.EditMap();
    }

    void Put(ValueMap& fields, const QString& key, const Value& written, int depth) const {
        if (Deletes(written)) {
            fields.Erase(key);
            return;
        }
        // A missing field is created as null, which the placeholders take as 0 or as an empty
        // list.
        Value& field = fields[key];
        field = Resolve(written, field, depth);
    }

    // Whether the value holds no placeholder. It refuses a value that lies too deep as resolving it would.
    static bool Settled(const Value& written, int depth) {
        if (depth > maxFieldDepth) Refuse("The field lies too deep");
        if (written.IsPlaceholder()) return false;
        const auto settled = [depth](const Value& inner) { return Settled(inner, depth + 1); };
        // This stops at the first placeholder, so items after it may go unchecked here; Resolve
        // then visits each of them and checks its depth.
        if (written.IsList()) return std::ranges::all_of(written.AsList(), settled);
        if (written.IsMap())
            return std::ranges::all_of(written.AsMap(), [&](const auto& entry) { return settled(entry.second); });
        return true;
    }

    ValueList ResolveItems(const ValueList& written, int depth) const {
        ValueList items;
        items.reserve(written.size());
        for (const Value& item : written) items.push_back(Resolve(item, {}, depth + 1));
        return items;
    }

    Value Transform(const Placeholder& placeholder, const Value& old, int depth) const {
        if (placeholder.kind == Kind::ServerTime) return now;
        if (placeholder.kind == Kind::Increment) return Add(old, placeholder.operand.AsInteger());
        // Map fields that are to be deleted are handled before they reach this point, so what
        // arrives is a deletion inside a list or inside an array placeholder's operand.
        if (placeholder.kind == Kind::DeleteField) Refuse("Only a field can be deleted");

        // An old value that is not a list is dropped and counts as an empty one.
        ValueList list = old.IsList() ? old.AsList() : ValueList();
        for (const Value& item : ResolveItems(placeholder.operand.AsList(), depth)) {
            // Removal erases each equal item. Union also skips repeats within its own operand: [1,
            // 2, 2] added to [1] gives [1, 2].
            if (placeholder.kind == Kind::ArrayRemove) {
                std::erase(list, item);
            } else if (!Holds(list, item)) {
                list.push_back(item);
            }
        }
        return list;
    }

    static std::int64_t Add(const Value& old, std::int64_t delta) {
        std::int64_t sum = 0;
        // An old value that is not an integer counts as 0.
        if (__builtin_add_overflow(old.IsInteger() ? old.AsInteger() : 0, delta, &sum)) Refuse("The sum overflows");
        return sum;
    }

    Instant now;
};

}  // namespace

void CheckDocumentPath(const DocumentPath& path) {
    for (const QString& name : {path.collection, path.id}) {
        if (name.isEmpty() || name.size() > maxKeyLength || name.contains(u'/')) Refuse("Not a document's path");
    }
}

Value ToValue(const Document& document) {
    return ValueMap{{"id", document.id}, {"fields", document.fields}, {"version", document.version}};
}

Document ToDocument(const Value& value) {
    return {value["id"].AsText(), value["fields"], value["version"].AsInteger()};
}

Value ApplyWrite(const Value& before, const DocumentWrite& write, Instant now) {
    const Writer writer(now);
    Value after = before;
    switch (write.kind) {
        case DocumentWrite::Kind::Set: return writer.Resolve(write.fields, {}, 0);
        // Merging into a missing document creates it, unlike Update.
        case DocumentWrite::Kind::Merge: writer.Merge(after, write.fields, 0); return after;
        case DocumentWrite::Kind::Update:
            if (before.IsNull()) throw Refusal(ErrorCode::NotFound, "No such document");
            // The paths are applied one after another to the same value, so a later one sees what
            // an earlier one wrote.
            for (const auto& [dottedPath, value] : write.fields) writer.Update(after, dottedPath, value);
            return after;
        case DocumentWrite::Kind::Delete: break;
    }
    return {};
}

}  // namespace tavlo
