/*
 * Turns values into CBOR and back. Encoding walks a value recursively into Qt's stream writer.
 * Decoding is a recursive reader over the raw bytes, with one cursor that each read moves on, and
 * it throws DecodeError at the first thing it does not accept. Given a memo, the reader steps over
 * large maps whose bytes it has met under the same key, and leaves newly decoded ones there for
 * later frames. The memo's frame is ended only after the whole value has been read.
 */
#include "platform/wire/cbor.h"

#include <QCborStreamWriter>
#include <QHash>
#include <QStringDecoder>

#include <limits>

namespace tavlo {
namespace {

// Stands before an integer that counts Unix milliseconds.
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
            // The operand is written for each kind, even where decoding ignores it, because
            // ReadTagged reads one value after a tag before it looks at the tag.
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

// Reads the bytes themselves, which lets a map that the memo holds be stepped over whole.
class Reader {
public:
    // Holds a pointer into `bytes`, not a copy, so they must outlive the reader.
    Reader(const QByteArray& bytes, CborMemo* memo)
        : data(reinterpret_cast<const uchar*>(bytes.constData())), size(bytes.size()), memo(memo) {}

    Value ReadAll() {
        Value value = Read(0);
        Require(at == size, "bytes follow the value");
        return value;
    }

private:
    // In the order of CBOR's major types, which are the top three bits of an item's first byte.
    enum Major { Unsigned, Negative, Bytes, Text, List, Map, Tag, Simple };

    struct Head {
        int major = Unsigned;
        int info = 0;
        // By major type: the integer itself, a text's length in bytes, a count of items or
        // entries, or the tag's number.
        quint64 argument = 0;
        bool definite = true;
    };

    static constexpr uchar breakByte = 0xff;
    static constexpr int firstWideInfo = 24;
    static constexpr int widestInfo = 27;
    static constexpr int indefiniteInfo = 31;
    static constexpr int falseInfo = 20;
    static constexpr int trueInfo = 21;
    static constexpr int nullInfo = 22;
    static constexpr quint64 firstSimpleValue = 32;

    static void Require(bool condition, const char* complaint) {
        if (!condition) throw DecodeError(complaint);
    }

    qsizetype Left() const { return size - at; }

    Head ReadHead() {
        Require(at < size, "malformed CBOR");
        const uchar initial = data[at++];
        Head head{.major = initial >> 5, .info = initial & 0x1f};
        if (head.info < firstWideInfo) {
            head.argument = quint64(head.info);
        } else if (head.info == indefiniteInfo) {
            // These three have no open-ended form. For Simple this is the break byte, which passes
            // here but is refused by SimpleOf when it stands where a value should.
            Require(head.major != Unsigned && head.major != Negative && head.major != Tag, "malformed CBOR");
            head.definite = false;
        } else {
            // 28 to 30 are reserved in CBOR.
            Require(head.info <= widestInfo, "malformed CBOR");
            // The argument follows in 1, 2, 4 or 8 bytes, the highest first. The bytes 19 01 00
            // (hex) give info 25, so a width of 2 and an argument of 256.
            const int width = 1 << (head.info - firstWideInfo);
            Require(Left() >= width, "malformed CBOR");
            for (int i = 0; i < width; ++i) head.argument = head.argument << 8 | data[at++];
        }
        return head;
    }

    // Whether an indefinite list or map ends here, which it must before the bytes do.
    bool Ends(const Head& head) {
        if (head.definite) return false;
        Require(at < size, "malformed CBOR");
        if (data[at] != breakByte) return false;
        ++at;
        return true;
    }

    Value Read(int depth) {
        Require(depth <= maxNesting, "nested too deeply");
        deepest = std::max(deepest, depth);
        const Head head = ReadHead();
        switch (head.major) {
            case Unsigned:
            case Negative: {
                // The magnitude of a negative integer is held less one.
                Require(head.argument <= quint64(std::numeric_limits<qint64>::max()), "integer out of range");
                // An argument of 0 under Negative is -1. The largest one let through gives exactly
                // the smallest qint64, so the subtraction cannot overflow.
                const auto magnitude = static_cast<qint64>(head.argument);
                return head.major == Unsigned ? magnitude : -1 - magnitude;
            }
            case Text: return TextOf(head);
            case List: return ReadList(head, depth + 1);
            case Map: return ReadMap(head, depth + 1);
            // A tag costs a level just as a list does, so a long chain of tags also meets the
            // nesting limit.
            case Tag: return ReadTagged(head.argument, depth + 1);
            case Simple: return SimpleOf(head);
            default: break;
        }
        // Byte strings end up here.
        throw DecodeError("unknown kind of value");
    }

    static Value SimpleOf(const Head& head) {
        // A simple value below 32 has to sit in the first byte itself, so the two-byte form of one
        // is malformed. Floating-point numbers pass this check and are refused at the end.
        Require(head.definite && (head.info != firstWideInfo || head.argument >= firstSimpleValue), "malformed CBOR");
        if (head.info == falseInfo || head.info == trueInfo) return head.info == trueInfo;
        if (head.info == nullInfo) return {};
        throw DecodeError("unknown kind of value");
    }

    QString ReadText() { return TextOf(ReadHead()); }

    QString TextOf(const Head& head) {
        // The length is compared as unsigned before it is narrowed, so a huge one cannot turn
        // negative and slip through.
        Require(head.major == Text && head.definite && head.argument <= quint64(Left()), "not a text");
        const auto length = static_cast<qsizetype>(head.argument);
        const QByteArray utf8 = QByteArray::fromRawData(reinterpret_cast<const char*>(data + at), length);
        at += length;
        // Keys and short words come again and again; each is made once.
        if (length <= longestShared) {
            // Only texts that decoded without error are put in the table, so a hit needs no second
            // check.
            if (const auto known = shared.constFind(utf8); known != shared.cend()) return *known;
        }
        QString text = decoder(utf8);
        Require(!decoder.hasError(), "malformed text");
        // utf8 merely points into the frame; the key put in the table is a copy. Once the table is
        // full, new texts are still decoded, just not shared.
        if (length <= longestShared && shared.size() < mostShared) shared.insert(QByteArray(utf8.data(), length), text);
        return text;
    }

    // A claimed length is no more than the bytes that are left could hold.
    std::size_t Claimed(const Head& head) const {
        // Each item takes at least one byte, so a head that claims a million items with 10 bytes
        // left reserves room for 10. An indefinite one reserves nothing and grows as it goes.
        return head.definite ? std::size_t(std::min<quint64>(head.argument, quint64(Left()))) : 0;
    }

    Value ReadList(const Head& head, int depth) {
        ValueList items;
        items.reserve(Claimed(head));
        // A definite list stops at its count; an indefinite one stops at its break byte, which
        // Ends also steps over.
        for (quint64 i = 0; head.definite ? i < head.argument : !Ends(head); ++i) items.push_back(Read(depth));
        return items;
    }

    Value ReadMap(const Head& head, int depth) {
        std::vector<ValueMap::Entry> entries;
        entries.reserve(Claimed(head));
        for (quint64 i = 0; head.definite ? i < head.argument : !Ends(head); ++i) {
            QString key = ReadText();
            Value value = ReadEntry(key, depth);
            entries.emplace_back(std::move(key), std::move(value));
        }
        return ValueMap(std::move(entries));
    }

    // A map that the memo holds under its key is taken as it is, if its bytes are those that follow.
    Value ReadEntry(const QString& key, int depth) {
        // While one map is being remembered, the maps inside it are read plainly, so only the
        // outermost map under a key is looked up or kept. Running out of bytes is left for Read to
        // report.
        if (!memo || remembering || at >= size || data[at] >> 5 != Map) return Read(depth);
        const QByteArrayView rest(data + at, Left());
        // The same bytes may now stand deeper than before. With a nesting of 5, a map is reused at
        // depth 27 but not at 28, where Read then throws as it would without a memo.
        if (const CborMemo::Entry* known = memo->Recall(key, rest); known && depth + known->nesting <= maxNesting) {
            at += known->bytes.size();
            deepest = std::max(deepest, depth + known->nesting);
            return known->value;
        }
        const qsizetype start = at;
        // Starting again from this map's own depth makes `deepest` measure this map alone. The
        // earlier maximum is folded back in afterwards.
        const int deepestAbove = std::exchange(deepest, depth);
        remembering = true;
        Value value = Read(depth);
        // If Read throws, the flag stays set, which does no harm: the exception ends the whole
        // decode and the reader with it.
        remembering = false;
        if (at - start >= CborMemo::leastBytes) memo->Keep(key, rest.first(at - start), value, deepest - depth);
        deepest = std::max(deepest, deepestAbove);
        return value;
    }

    Value ReadTagged(quint64 tag, int depth) {
        const Value operand = Read(depth);
        if (tag == instantTag) return FromUnixMs(operand.AsInteger());

        using Kind = Placeholder::Kind;
        // The subtraction is unsigned, so a tag below the first placeholder's wraps to a huge
        // number and this one comparison refuses both sides. It takes DeleteField to be the last
        // kind.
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

    // Counted in UTF-8 bytes, not in characters.
    static constexpr qsizetype longestShared = 32;
    static constexpr qsizetype mostShared = 4096;

    const uchar* data;
    qsizetype size;
    qsizetype at = 0;
    CborMemo* memo;
    bool remembering = false;  // Within a map that the memo will keep.
    int deepest = 0;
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

const CborMemo::Entry* CborMemo::Recall(const QString& key, QByteArrayView rest) {
    // There is one entry per key. Matching the start of the rest is enough, since a complete CBOR
    // map marks its own end: the same bytes are the same map.
    const auto found = entries.find(key);
    if (found == entries.end() || !rest.startsWith(found->bytes)) return nullptr;
    // Marks the entry as part of this frame, which spares it in Trim.
    found->used = frame;
    return &*found;
}

void CborMemo::Keep(const QString& key, QByteArrayView bytes, const Value& value, int nesting) {
    Entry& entry = entries[key];
    // A new entry starts with no bytes, so its full size is added. Replacing 300 bytes by 400 adds
    // 100.
    held += bytes.size() - entry.bytes.size();
    entry = {bytes.toByteArray(), value, nesting, frame};
}

void CborMemo::Trim() {
    // Entries used in this frame stay even if they alone exceed the budget, so `held` may remain
    // above it.
    if (held > budget) {
        entries.removeIf([&](const auto& entry) {
            if (entry.value().used == frame) return false;
            held -= entry.value().bytes.size();
            return true;
        });
    }
    ++frame;
}

Value FromCbor(const QByteArray& bytes, CborMemo* memo) {
    Value value = Reader(bytes, memo).ReadAll();
    // Skipped when decoding throws; what that frame kept or recalled then counts as used in the
    // next one.
    if (memo) memo->Trim();
    return value;
}

}  // namespace tavlo
