#include "platform/wire/cbor.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <QHash>
#include <QStringDecoder>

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
        // The claimed length is checked first, since it is reserved.
        Require(in.isString() && in.isLengthKnown() && in.length() <= quint64(size), "not a text");
        utf8.resize(qsizetype(in.length()));
        qsizetype read = 0;
        auto chunk = in.readStringChunk(utf8.data(), utf8.size());
        for (; chunk.status == QCborStreamReader::Ok;
             chunk = in.readStringChunk(utf8.data() + read, utf8.size() - read))
            read += chunk.data;
        Require(chunk.status == QCborStreamReader::EndOfString && read == utf8.size(), "malformed text");
        // Keys and short words come again and again; each is made once.
        if (read <= longestShared) {
            if (const auto known = shared.constFind(utf8); known != shared.cend()) return *known;
        }
        QString text = decoder(utf8);
        Require(!decoder.hasError(), "malformed text");
        if (read <= longestShared && shared.size() < mostShared) shared.insert(utf8, text);
        return text;
    }

    template <typename ReadItem>
    void ReadItems(ReadItem readItem) {
        Require(in.enterContainer(), "malformed CBOR");
        while (in.hasNext()) readItem();
        RequireWellFormed();
        Require(in.leaveContainer(), "malformed CBOR");
    }

    // A claimed length is no more than the bytes that are left could hold.
    std::size_t Claimed() const {
        return in.isLengthKnown() ? std::size_t(std::min<quint64>(in.length(), quint64(size - in.currentOffset()))) : 0;
    }

    Value ReadList(int depth) {
        ValueList items;
        items.reserve(Claimed());
        ReadItems([&] { items.push_back(Read(depth)); });
        return items;
    }

    Value ReadMap(int depth) {
        std::vector<ValueMap::Entry> entries;
        entries.reserve(Claimed());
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

    static constexpr qsizetype longestShared = 32;
    static constexpr qsizetype mostShared = 4096;

    QCborStreamReader in;
    qsizetype size;
    QByteArray utf8;
    QStringDecoder decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QHash<QByteArray, QString> shared;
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
