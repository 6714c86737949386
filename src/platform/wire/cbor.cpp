#include "platform/wire/cbor.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>

#include <limits>

namespace tavlo {
namespace {

constexpr quint64 instantTag = 200;
// One tag for each Placeholder::Kind, in its order.
constexpr quint64 firstPlaceholderTag = 201;

void Write(QCborStreamWriter& out, const Value& value) {
    switch (value.GetType()) {
        case Value::Type::Null: return out.appendNull();
        case Value::Type::Flag: return out.append(value.AsFlag());
        case Value::Type::Integer: return out.append(qint64{value.AsInteger()});
        case Value::Type::Text: return out.append(QStringView(value.AsText()));
        case Value::Type::Instant:
            out.append(QCborTag(instantTag));
            return out.append(qint64{ToUnixMs(value.AsInstant())});
        case Value::Type::Placeholder:
            out.append(QCborTag(firstPlaceholderTag + static_cast<quint64>(value.AsPlaceholder().kind)));
            return Write(out, value.AsPlaceholder().operand);
        case Value::Type::List:
            out.startArray(value.AsList().size());
            for (const Value& item : value.AsList()) Write(out, item);
            out.endArray();
            return;
        case Value::Type::Map:
            out.startMap(value.AsMap().size());
            for (const auto& [key, item] : value.AsMap()) {
                out.append(QStringView(key));
                Write(out, item);
            }
            out.endMap();
            return;
    }
}

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : in(bytes), size(bytes.size()) {}

    Value ReadAll() {
        Value value = Read(0);
        Require(in.currentOffset() == size, "bytes follow the value");
        return value;
    }

private:
    static void Require(bool condition, const char* complaint) {
        if (!condition) throw DecodeError(complaint);
    }

    void RequireWellFormed() { Require(in.lastError() == QCborError::NoError, "malformed CBOR"); }

    Value Read(int depth) {
        RequireWellFormed();
        Require(depth <= maxNesting, "nested too deeply");
        if (in.isString()) return ReadText();
        if (in.isArray()) return ReadList(depth + 1);
        if (in.isMap()) return ReadMap(depth + 1);
        if (in.isTag()) return ReadTagged(depth + 1);
        Value scalar = Scalar();
        in.next();
        return scalar;
    }

    Value Scalar() const {
        if (in.isNull()) return {};
        if (in.isBool()) return in.toBool();
        Require(in.isInteger(), "unknown kind of value");
        // The magnitude of a negative integer is held as it is, where 0 stands for 2^64.
        const quint64 held = in.isUnsignedInteger() ? in.toUnsignedInteger() : quint64(in.toNegativeInteger()) - 1;
        Require(held <= std::numeric_limits<qint64>::max(), "integer out of range");
        return in.toInteger();
    }

    QString ReadText() {
        RequireWellFormed();
        // The claimed length is checked first, since Qt would reserve it.
        Require(in.isString() && in.isLengthKnown() && in.length() <= quint64(size), "not a text");
        QString text;
        auto chunk = in.readString();
        for (; chunk.status == QCborStreamReader::Ok; chunk = in.readString()) text += chunk.data;
        Require(chunk.status == QCborStreamReader::EndOfString, "malformed text");
        return text;
    }

    template <typename ReadItem>
    void ReadItems(ReadItem readItem) {
        Require(in.enterContainer(), "malformed CBOR");
        while (in.hasNext()) readItem();
        RequireWellFormed();
        Require(in.leaveContainer(), "malformed CBOR");
    }

    Value ReadList(int depth) {
        ValueList items;
        ReadItems([&] { items.push_back(Read(depth)); });
        return items;
    }

    Value ReadMap(int depth) {
        std::vector<ValueMap::Entry> entries;
        ReadItems([&] {
            QString key = ReadText();
            entries.emplace_back(std::move(key), Read(depth));
        });
        return ValueMap(std::move(entries));
    }

    Value ReadTagged(int depth) {
        const auto tag = static_cast<quint64>(in.toTag());
        in.next();
        const Value operand = Read(depth);
        if (tag == instantTag) return FromUnixMs(operand.AsInteger());

        using Kind = Placeholder::Kind;
        Require(tag - firstPlaceholderTag <= static_cast<quint64>(Kind::DeleteField), "unknown tag");
        switch (static_cast<Kind>(tag - firstPlaceholderTag)) {
            case Kind::ServerTime: return Value::ServerTime();
            case Kind::Increment: return Value::Increment(operand.AsInteger());
            case Kind::ArrayUnion: return Value::ArrayUnion(operand.AsList());
            case Kind::ArrayRemove: return Value::ArrayRemove(operand.AsList());
            case Kind::DeleteField: break;
        }
        return Value::DeleteField();
    }

    QCborStreamReader in;
    qsizetype size;
};

}  // namespace

QByteArray ToCbor(const Value& value) {
    QByteArray bytes;
    QCborStreamWriter out(&bytes);
    Write(out, value);
    return bytes;
}

Value FromCbor(const QByteArray& bytes) { return Reader(bytes).ReadAll(); }

}  // namespace tavlo
