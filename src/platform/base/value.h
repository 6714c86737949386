#pragma once

#include <QString>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/instant.h"

namespace tavlo {

class Value;
class ValueMap;
struct Placeholder;
using ValueList = std::vector<Value>;

// Stored data is not what its reader expects.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit DecodeError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// What realtime nodes and documents are made of. Other players write these, so every read is checked and throws
// DecodeError. Copies are cheap: lists and maps are shared until one side edits.
class Value {
public:
    enum class Type { Null, Flag, Integer, Text, Instant, List, Map, Placeholder };

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> Flag>
    Value(Flag flag) : data(flag) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer integer) : data(static_cast<std::int64_t>(integer)) {}
    Value(QString text) : data(std::move(text)) {}
    Value(const char* text) : data(QString::fromUtf8(text)) {}
    Value(Instant instant) : data(instant) {}
    Value(ValueList list);
    Value(ValueMap map);
    Value(Placeholder placeholder);

    // Stand-ins that the server replaces as it applies a write.
    static Value ServerTime();
    static Value Increment(std::int64_t delta);
    static Value ArrayUnion(ValueList items);
    static Value ArrayRemove(ValueList items);
    static Value DeleteField();

    Type GetType() const { return static_cast<Type>(data.index()); }
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsFlag() const { return GetType() == Type::Flag; }
    bool IsInteger() const { return GetType() == Type::Integer; }
    bool IsText() const { return GetType() == Type::Text; }
    bool IsInstant() const { return GetType() == Type::Instant; }
    bool IsList() const { return GetType() == Type::List; }
    bool IsMap() const { return GetType() == Type::Map; }
    bool IsPlaceholder() const { return GetType() == Type::Placeholder; }

    bool AsFlag() const { return Checked<Type::Flag>(); }
    std::int64_t AsInteger() const { return Checked<Type::Integer>(); }
    // Also throws for an integer that does not fit.
    int AsInt() const;
    const QString& AsText() const { return Checked<Type::Text>(); }
    Instant AsInstant() const { return Checked<Type::Instant>(); }
    const ValueList& AsList() const { return *Checked<Type::List>(); }
    const ValueMap& AsMap() const { return *Checked<Type::Map>(); }
    const Placeholder& AsPlaceholder() const { return *Checked<Type::Placeholder>(); }

    // Null becomes an empty list or map. The reference must not be written through once this value is copied.
    ValueList& EditList();
    ValueMap& EditMap();

    // A map's entry, or a list's element by its decimal index. Null when there is none, whatever this value is.
    const Value& operator[](QStringView key) const;
    const Value& operator[](const char* key) const { return (*this)[QString::fromUtf8(key)]; }

    // A scalar as plain text; anything else in a one-line form for logs and test failures.
    QString ToString() const;

    friend bool operator==(const Value& a, const Value& b);

private:
    using Data = std::variant<std::monostate, bool, std::int64_t, QString, Instant, std::shared_ptr<ValueList>,
                              std::shared_ptr<ValueMap>, std::shared_ptr<const Placeholder>>;

    template <Type Wanted>
    const std::variant_alternative_t<static_cast<std::size_t>(Wanted), Data>& Checked() const {
        const auto* held = std::get_if<static_cast<std::size_t>(Wanted)>(&data);
        if (!held) ThrowMismatch(Wanted);
        return *held;
    }
    [[noreturn]] void ThrowMismatch(Type wanted) const;

    Data data;
};

struct Placeholder {
    enum class Kind { ServerTime, Increment, ArrayUnion, ArrayRemove, DeleteField };

    Kind kind;
    Value operand;  // The increment's integer, or the list of items.

    bool operator==(const Placeholder&) const = default;
};

// The number that a key spells in its shortest decimal form ("7" and "-7", not "07" or "+7").
std::optional<std::int64_t> IntegerKey(QStringView key);

// The order of map keys: integers first, by number, then the rest by their UTF-8 bytes.
bool KeyLess(QStringView a, QStringView b);

// A map of values, iterated in key order. Adding or erasing a key invalidates references to entries.
class ValueMap {
public:
    using Entry = std::pair<QString, Value>;
    using const_iterator = std::vector<Entry>::const_iterator;

    ValueMap() = default;
    ValueMap(std::initializer_list<Entry> entries);
    // Entries in any order; of equal keys the last one stays.
    explicit ValueMap(std::vector<Entry> entries);

    bool Contains(const QString& key) const { return Find(key) != nullptr; }
    const Value* Find(QStringView key) const;
    const Value* Find(const char* key) const { return Find(QString::fromUtf8(key)); }
    // Throws DecodeError for a missing key.
    const Value& At(const QString& key) const;
    Value Get(const QString& key, Value fallback = {}) const;

    // Adds a null entry for a missing key.
    Value& operator[](const QString& key);
    bool Erase(const QString& key);

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool operator==(const ValueMap&) const = default;

private:
    const_iterator LowerBound(QStringView key) const;

    std::vector<Entry> entries;
};

std::ostream& operator<<(std::ostream& out, const Value& value);
std::ostream& operator<<(std::ostream& out, const ValueMap& map);

}  // namespace tavlo
