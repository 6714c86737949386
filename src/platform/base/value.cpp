/*
 * Implements a dynamic value, its ordered map and the key order they depend on. Containers sit
 * behind shared pointers, and the Edit methods copy one only when another holder exists. ValueMap
 * keeps its entries sorted by KeyLess without duplicates, which lookups need for their binary
 * search. A wrong type, a missing key in At or an integer too large for AsInt throws DecodeError,
 * while operator[] on a const Value and Get stay quiet.
 */
#include "platform/base/value.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <ostream>

namespace tavlo {
namespace {

// Indexed both by Type and by the variant's index, so all three must keep one order.
constexpr std::array typeNames{"null", "flag", "integer", "text", "instant", "list", "map", "placeholder"};
// Indexed by Placeholder::Kind, in its order.
constexpr std::array placeholderNames{"serverTime", "increment", "arrayUnion", "arrayRemove", "deleteField"};

template <typename Container>
Container& Unshared(std::shared_ptr<Container>& held) {
    // A sole holder is edited in place; with two, the editor gets its own copy and the other sees
    // no change.
    if (held.use_count() > 1) held = std::make_shared<Container>(*held);
    return *held;
}

QString Quoted(const Value& value) { return value.IsText() ? '"' + value.AsText() + '"' : value.ToString(); }

// UTF-16 units sort like UTF-8 bytes once the surrogates are moved behind everything else.
int ByteRank(QChar unit) { return unit.unicode() + (unit.isSurrogate() ? 0x10000 : 0); }

}  // namespace

Value::Value(ValueList list) : data(std::make_shared<ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : data(std::make_shared<ValueMap>(std::move(map))) {}
Value::Value(Placeholder placeholder) : data(std::make_shared<const Placeholder>(std::move(placeholder))) {}

Value Value::ServerTime() { return Placeholder{Placeholder::Kind::ServerTime, {}}; }
Value Value::Increment(std::int64_t delta) { return Placeholder{Placeholder::Kind::Increment, delta}; }
Value Value::ArrayUnion(ValueList items) { return Placeholder{Placeholder::Kind::ArrayUnion, std::move(items)}; }
Value Value::ArrayRemove(ValueList items) { return Placeholder{Placeholder::Kind::ArrayRemove, std::move(items)}; }
Value Value::DeleteField() { return Placeholder{Placeholder::Kind::DeleteField, {}}; }

int Value::AsInt() const {
    const std::int64_t integer = AsInteger();
    // 3,000,000,000 throws here instead of wrapping to a negative number.
    if (!std::in_range<int>(integer)) throw DecodeError("integer out of range");
    return static_cast<int>(integer);
}

ValueList& Value::EditList() {
    // A null turns into an empty list, so a value can be built up from nothing.
    if (IsNull()) *this = ValueList();
    if (!IsList()) ThrowMismatch(Type::List);
    return Unshared(std::get<std::shared_ptr<ValueList>>(data));
}

ValueMap& Value::EditMap() {
    if (IsNull()) *this = ValueMap();
    if (!IsMap()) ThrowMismatch(Type::Map);
    return Unshared(std::get<std::shared_ptr<ValueMap>>(data));
}

const Value& Value::operator[](QStringView key) const {
    // One lasting null lets lookups be chained through missing parts: each further step finds null
    // again.
    static const Value absent;
    if (IsMap()) {
        if (const Value* entry = AsMap().Find(key)) return *entry;
    } else if (IsList()) {
        // A list takes its index as text: "0" is the first item, while "-1", "01" and an index
        // past the end give null.
        const auto index = IntegerKey(key);
        if (index && *index >= 0 && *index < std::ssize(AsList())) return AsList()[*index];
    }
    return absent;
}

QString Value::ToString() const {
    QStringList items;
    switch (GetType()) {
        case Type::Null: return "null";
        case Type::Flag: return AsFlag() ? "true" : "false";
        case Type::Integer: return QString::number(AsInteger());
        case Type::Text: return AsText();
        case Type::Instant: return ToDateTime(AsInstant()).toString(Qt::ISODateWithMs);
        case Type::List:
            for (const Value& item : AsList()) items << Quoted(item);
            return '[' + items.join(", ") + ']';
        case Type::Map:
            for (const auto& [key, item] : AsMap()) items << key + ": " + Quoted(item);
            return '{' + items.join(", ") + '}';
        case Type::Placeholder: break;
    }
    // Only placeholders get here: an increment by 5 prints as increment(5), one without operand as
    // serverTime().
    const auto& [kind, operand] = AsPlaceholder();
    return QString("%1(%2)").arg(placeholderNames[static_cast<int>(kind)], operand.IsNull() ? "" : operand.ToString());
}

void Value::ThrowMismatch(Type wanted) const {
    throw DecodeError(
        QString("expected %1, found %2").arg(typeNames[static_cast<int>(wanted)], typeNames[data.index()]));
}

bool operator==(const Value& a, const Value& b) {
    // For containers this compares pointers, which spares a deep comparison of shared ones.
    if (a.data == b.data) return true;  // Equal scalars, or one shared container.
    if (a.GetType() != b.GetType()) return false;
    if (a.IsList()) return a.AsList() == b.AsList();
    if (a.IsMap()) return a.AsMap() == b.AsMap();
    // Scalars of one type that reach this line have already proved unequal.
    return a.IsPlaceholder() && a.AsPlaceholder() == b.AsPlaceholder();
}

// Accepts one spelling per number, so two different keys never give the same integer.
std::optional<std::int64_t> IntegerKey(QStringView key) {
    constexpr int mostDigits = 18;  // Cannot overflow.
    const bool negative = !key.isEmpty() && key.front() == u'-';
    const QStringView digits = key.sliced(negative ? 1 : 0);
    if (digits.isEmpty() || digits.size() > mostDigits) return std::nullopt;
    // Lets "0" through but refuses "-0" and "007".
    if (digits.front() == u'0' && key.size() > 1) return std::nullopt;
    std::int64_t number = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9') return std::nullopt;
        // "42" goes from 0 to 4 to 42.
        number = number * 10 + (digit.unicode() - u'0');
    }
    return negative ? -number : number;
}

// Integers come first, by size, then other texts: "9", "10", "1a", "b". Two keys tie only when
// they are the same text, which the map's lookups and duplicate removal rely on.
bool KeyLess(QStringView a, QStringView b) {
    // Only a key that begins with a digit or a minus can spell a number.
    const auto mayBeNumber = [](QStringView key) {
        return !key.isEmpty() && ((key.front() >= u'0' && key.front() <= u'9') || key.front() == u'-');
    };
    // Spares ordinary names the attempt to parse them.
    if (!mayBeNumber(a) && !mayBeNumber(b)) return std::ranges::lexicographical_compare(a, b, {}, ByteRank, ByteRank);
    const auto first = IntegerKey(a);
    const auto second = IntegerKey(b);
    if (first && second) return *first < *second;
    if (first || second) return first.has_value();
    return std::ranges::lexicographical_compare(a, b, {}, ByteRank, ByteRank);
}

ValueMap::ValueMap(std::initializer_list<Entry> entries) : ValueMap(std::vector<Entry>(entries)) {}

// The last entry for a repeated key wins.
ValueMap::ValueMap(std::vector<Entry> unordered) : entries(std::move(unordered)) {
    const auto less = [](const Entry& a, const Entry& b) { return KeyLess(a.first, b.first); };
    // Stability keeps equal keys in the order given, so the last one stays last.
    if (!std::ranges::is_sorted(entries, less)) std::ranges::stable_sort(entries, less);
    // Works from the back: b:1, a:2, b:3 sorts to a:2, b:1, b:3, and the pass leaves a:2, b:3 at
    // the end, with one leftover slot in front to erase.
    const auto kept = std::unique(entries.rbegin(), entries.rend(),
                                  [](const Entry& a, const Entry& b) { return a.first == b.first; });
    entries.erase(entries.begin(), kept.base());
}

ValueMap::const_iterator ValueMap::LowerBound(QStringView key) const {
    return std::ranges::partition_point(entries, [key](const Entry& entry) { return KeyLess(entry.first, key); });
}

const Value* ValueMap::Find(QStringView key) const {
    const auto at = LowerBound(key);
    // The bound is the first key not less than the wanted one, so it may be a different key.
    return at != end() && at->first == key ? &at->second : nullptr;
}

const Value& ValueMap::At(const QString& key) const {
    const Value* value = Find(key);
    if (!value) throw DecodeError("missing key " + key);
    return *value;
}

Value ValueMap::Get(const QString& key, Value fallback) const {
    const Value* value = Find(key);
    // A stored null counts as present and hides the fallback.
    return value ? *value : fallback;
}

Value& ValueMap::operator[](const QString& key) {
    const auto at = LowerBound(key);
    if (at != end() && at->first == key) return entries[at - begin()].second;
    // Inserting at the bound keeps the order. It can move other entries, so references taken
    // earlier may no longer hold.
    return entries.emplace(at, key, Value())->second;
}

bool ValueMap::Erase(const QString& key) {
    const auto at = LowerBound(key);
    if (at == end() || at->first != key) return false;
    entries.erase(at);
    return true;
}

// Text is quoted here, so "1" can be told from 1.
std::ostream& operator<<(std::ostream& out, const Value& value) { return out << Quoted(value).toStdString(); }
std::ostream& operator<<(std::ostream& out, const ValueMap& map) { return out << Value(map); }

}  // namespace tavlo
