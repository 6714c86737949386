/*
 * Builds small object trees and turns them into the bytes of a .NET binary object stream. The free
 * functions make immutable shared nodes, and the larger ones, such as `Recording`, are put
 * together from the smaller. `StreamWriter::Write` then walks the tree from the root, and each
 * `Later` node it meets becomes a reference whose target waits in a queue until the root is done.
 * Ids tie the parts together: 1 is the root, 2 the library, and the rest count up from 3.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <memory>
#include <vector>

// Writes object streams for the tests: just enough of the format for the records that recordings hold.
namespace tavlo::test {

struct Obj;
using ObjPtr = std::shared_ptr<const Obj>;

// `kind` decides which of the other fields count. The builders fill the fields by position, so a
// new or moved field must keep their order in step.
struct Obj {
    enum class Kind { Null, Int, Flag, Date, Text, Ints, Array, Class, Later } kind;
    // The value of an Int, 0 or 1 for a Flag, the ticks of a Date; an Int is cut to 32 bits when
    // written.
    qint64 number = 0;
    QString text;                // a text, or a class name
    // A Later keeps its target here as the one element.
    std::vector<ObjPtr> items;   // an array's elements, a class's members
    std::vector<QString> names;  // a class's member names
    std::vector<qint32> ints;    // an array of numbers
};

inline ObjPtr Null() { return std::make_shared<Obj>(Obj{Obj::Kind::Null}); }
inline ObjPtr Int(qint64 number) { return std::make_shared<Obj>(Obj{Obj::Kind::Int, number}); }
inline ObjPtr Flag(bool flag) { return std::make_shared<Obj>(Obj{Obj::Kind::Flag, flag}); }
inline ObjPtr Date(qint64 ticks) { return std::make_shared<Obj>(Obj{Obj::Kind::Date, ticks}); }
inline ObjPtr Str(QString text) { return std::make_shared<Obj>(Obj{Obj::Kind::Text, 0, std::move(text)}); }
inline ObjPtr Ints(std::vector<qint32> ints) {
    return std::make_shared<Obj>(Obj{Obj::Kind::Ints, 0, {}, {}, {}, std::move(ints)});
}
inline ObjPtr Array(std::vector<ObjPtr> items) {
    return std::make_shared<Obj>(Obj{Obj::Kind::Array, 0, {}, std::move(items)});
}
// Splits the pairs into two parallel lists: `names[i]` belongs to `items[i]`, and ClassRecord
// counts on their equal length and order.
inline ObjPtr Class(QString name, std::vector<std::pair<QString, ObjPtr>> members) {
    Obj obj{Obj::Kind::Class, 0, std::move(name)};
    for (auto& [member, value] : members) {
        obj.names.push_back(member);
        obj.items.push_back(std::move(value));
    }
    return std::make_shared<Obj>(std::move(obj));
}
// Written where it stands as a reference to an object that follows later in the stream.
inline ObjPtr Later(ObjPtr obj) { return std::make_shared<Obj>(Obj{Obj::Kind::Later, 0, {}, {std::move(obj)}}); }

// The platform's growable list, with spare room at the end as it keeps it.
inline ObjPtr List(std::vector<ObjPtr> items, const QString& of = QStringLiteral("System.Object")) {
    // Taken before the padding: three items give an array of five with `_size` 3, so a reader must
    // stop at `_size` and not at the array's end.
    const qint64 size = std::ssize(items);
    items.resize(items.size() + 2, Null());
    return Class(QStringLiteral("System.Collections.Generic.List`1[[%1]]").arg(of),
                 {{QStringLiteral("_items"), Later(Array(std::move(items)))},
                  {QStringLiteral("_size"), Int(size)},
                  {QStringLiteral("_version"), Int(size)}});
}

inline ObjPtr Dictionary(std::vector<std::pair<ObjPtr, ObjPtr>> pairs) {
    const QString types = QStringLiteral("[[System.Int32],[System.Object]]");
    std::vector<std::pair<QString, ObjPtr>> members{
        {QStringLiteral("Version"), Int(1)},
        {QStringLiteral("Comparer"),
         Later(Class(QStringLiteral("System.Collections.Generic.GenericEqualityComparer`1[[System.Int32]]"), {}))},
        {QStringLiteral("HashSize"), Int(pairs.empty() ? 0 : 3)}};
    // An empty dictionary has no `KeyValuePairs` member at all, rather than an empty array, and
    // its `HashSize` is 0.
    if (!pairs.empty()) {
        std::vector<ObjPtr> stored;
        for (auto& [key, value] : pairs) {
            // The pairs share one class name, so the first is written with its member names and
            // types and the others only point back to it.
            stored.push_back(Class(QStringLiteral("System.Collections.Generic.KeyValuePair`2") + types,
                                   {{QStringLiteral("key"), key}, {QStringLiteral("value"), value}}));
        }
        members.emplace_back(QStringLiteral("KeyValuePairs"), Later(Array(std::move(stored))));
    }
    return Class(QStringLiteral("System.Collections.Generic.Dictionary`2") + types, std::move(members));
}

// A command: its name, then numbers, texts and arrays of numbers.
inline ObjPtr Command(const QString& name, std::vector<ObjPtr> elements = {}) {
    elements.insert(elements.begin(), Str(name));
    return List(std::move(elements));
}

// A recording's root as old releases wrote it, with every member a reference to an object that follows.
inline ObjPtr Recording(std::vector<ObjPtr> commands, std::vector<std::pair<int, ObjPtr>> async = {},
                        const QString& myId = QStringLiteral("me")) {
    std::vector<std::pair<ObjPtr, ObjPtr>> pairs;
    // The key is stored in place and the command as a reference, which gives every pair the same
    // member layout. Equal keys stay separate pairs.
    for (auto& [key, command] : async) pairs.emplace_back(Int(key), Later(command));
    return Class(QStringLiteral("RecordedMatch"),
                 {{QStringLiteral("commands"), Later(List(std::move(commands), QStringLiteral("List`1")))},
                  {QStringLiteral("asyncCommands"), Later(Dictionary(std::move(pairs)))},
                  {QStringLiteral("myId"), Later(Str(myId))},
                  {QStringLiteral("time"), Date(638'000'000'000'000'000)},
                  {QStringLiteral("scores"), Later(List({Int(3), Int(1)}, QStringLiteral("System.Int32")))},
                  {QStringLiteral("players"), Null()},
                  {QStringLiteral("name"), Later(Str(QStringLiteral("evening")))},
                  {QStringLiteral("id"), Later(Str(QStringLiteral("table")))}});
}

// Holds the state of a single stream. Write makes a new writer on each call, so ids and class
// names never carry over from one stream to the next.
class StreamWriter {
public:
    // The whole stream with `root` as its root object.
    static QByteArray Write(const ObjPtr& root) {
        StreamWriter writer;
        // The header. The number right after this byte is the root's id and must match the id
        // passed to Record for the root.
        writer.Byte(0);
        writer.Int32(1);
        writer.Int32(-1);
        writer.Int32(1);
        writer.Int32(0);
        writer.Byte(12);  // the library that our classes name
        writer.Int32(writer.library);
        writer.Text(QStringLiteral("Assembly-CSharp"));
        writer.Record(root, 1);
        // Writing a queued object can queue more, so this runs until nothing is left. The entry is
        // copied out and erased first, because Record may grow `pending` and move its elements.
        while (!writer.pending.empty()) {
            auto [id, obj] = writer.pending.front();
            writer.pending.erase(writer.pending.begin());
            writer.Record(obj, id);
        }
        writer.Byte(11);
        return writer.out;
    }

private:
    void Byte(quint8 byte) { out.append(static_cast<char>(byte)); }
    void Int32(qint32 number) {
        char bytes[4];
        qToLittleEndian(number, bytes);
        out.append(bytes, 4);
    }
    void Int64(qint64 number) {
        char bytes[8];
        qToLittleEndian(number, bytes);
        out.append(bytes, 8);
    }
    void Text(const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        // The length counts UTF-8 bytes, not characters, and goes out seven bits at a time, lowest
        // first, with the high bit set while more follow: 300 becomes 0xAC 0x02. An empty text
        // still writes one 0 byte.
        quint32 length = utf8.size();
        do {
            Byte((length & 0x7f) | (length > 0x7f ? 0x80 : 0));
            length >>= 7;
        } while (length);
        out.append(utf8);
    }

    // An object record with its id; anything else as the member record that it is.
    void Record(const ObjPtr& obj, qint32 id = 0) {
        // Zero asks for a fresh id. Kinds that write no id use one up too, which leaves gaps; ids
        // only have to be unique.
        if (!id) id = nextId++;
        switch (obj->kind) {
            case Obj::Kind::Null: Byte(10); break;
            case Obj::Kind::Int:
                Byte(8);
                Byte(8);
                Int32(static_cast<qint32>(obj->number));
                break;
            case Obj::Kind::Flag:
                Byte(8);
                Byte(1);
                Byte(obj->number ? 1 : 0);
                break;
            case Obj::Kind::Date:
                Byte(8);
                Byte(13);
                Int64(obj->number);
                break;
            case Obj::Kind::Text:
                Byte(6);
                Int32(id);
                Text(obj->text);
                break;
            case Obj::Kind::Ints:
                Byte(15);
                Int32(id);
                Int32(static_cast<qint32>(obj->ints.size()));
                Byte(8);
                for (qint32 number : obj->ints) Int32(number);
                break;
            case Obj::Kind::Array: {
                Byte(16);
                Int32(id);
                Int32(static_cast<qint32>(obj->items.size()));
                std::size_t i = 0;
                while (i < obj->items.size()) {
                    std::size_t nulls = 0;
                    while (i + nulls < obj->items.size() && obj->items[i + nulls]->kind == Obj::Kind::Null) ++nulls;
                    // Two or more nulls in a row shrink to one record with a count, so a list's
                    // two spare places become 13, 2. A single null goes through Record as usual.
                    // The count is one byte, so a run may not pass 255.
                    if (nulls > 1) {
                        Byte(13);
                        Byte(static_cast<quint8>(nulls));
                        i += nulls;
                    } else {
                        Record(obj->items[i++]);
                    }
                }
                break;
            }
            case Obj::Kind::Class: ClassRecord(*obj, id); break;
            case Obj::Kind::Later: {
                // The id is reserved here and travels with the target, so the record written later
                // carries the number that this reference names.
                const qint32 later = nextId++;
                Byte(9);
                Int32(later);
                pending.emplace_back(later, obj->items.front());
                break;
            }
        }
    }

    // Numbers, flags and dates are members in place; the rest are records. A class seen before names its first record.
    void ClassRecord(const Obj& obj, qint32 id) {
        // The first object of a class fixes the layout for all later ones of that name, so objects
        // that share a name must agree in member names, order and in-place types.
        const auto seen = std::ranges::find(classes, obj.text, &std::pair<QString, qint32>::first);
        if (seen != classes.end()) {
            Byte(1);
            Int32(id);
            Int32(seen->second);
        } else {
            // Noted before the members are written, so that an object of the same class nested
            // among them already finds it.
            classes.emplace_back(obj.text, id);
            const bool system = obj.text.startsWith(u"System.");
            Byte(system ? 4 : 5);
            Int32(id);
            Text(obj.text);
            Int32(static_cast<qint32>(obj.names.size()));
            for (const QString& name : obj.names) Text(name);
            // First one byte for each member, then a type byte only for those in place. A list's
            // `_items`, `_size`, `_version` give 2 0 0, then 8 8.
            for (const ObjPtr& member : obj.items) Byte(InPlace(*member) ? 0 : 2);
            for (const ObjPtr& member : obj.items) {
                if (InPlace(*member))
                    Byte(member->kind == Obj::Kind::Int ? 8 : member->kind == Obj::Kind::Flag ? 1 : 13);
            }
            // Only classes outside `System.` name the library, and the record byte 5 tells a
            // reader to expect it.
            if (!system) Int32(library);
        }
        for (const ObjPtr& member : obj.items) {
            // Null stands in for every kind that is not in place, so those all reach `default` and
            // become records of their own.
            switch (InPlace(*member) ? member->kind : Obj::Kind::Null) {
                case Obj::Kind::Int: Int32(static_cast<qint32>(member->number)); break;
                case Obj::Kind::Flag: Byte(member->number ? 1 : 0); break;
                case Obj::Kind::Date: Int64(member->number); break;
                default: Record(member);
            }
        }
    }

    // Both the layout and the values ask this, so a kind added here needs a type byte and a case
    // in ClassRecord as well.
    static bool InPlace(const Obj& obj) {
        return obj.kind == Obj::Kind::Int || obj.kind == Obj::Kind::Flag || obj.kind == Obj::Kind::Date;
    }

    QByteArray out;
    const qint32 library = 2;
    qint32 nextId = 3;
    // Each class name with the id of its first record.
    std::vector<std::pair<QString, qint32>> classes;
    // Objects already referred to but not yet written, oldest first.
    std::vector<std::pair<qint32, ObjPtr>> pending;
};

}  // namespace tavlo::test
