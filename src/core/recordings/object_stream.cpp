/*
 * Turns a binary object graph into a tree of values in two passes. The first walks the records
 * from front to back and files objects and class layouts by id; the second starts at the root id
 * and follows references, which by then can all be looked up. Each pass has a budget derived from
 * the stream's size, and a failed check leaves through Fail as a DecodeError. A Reader serves one
 * stream, since its position and tables are not reset.
 */
#include "core/recordings/object_stream.h"

#include <QtEndian>
#include <unordered_map>
#include <unordered_set>

// The stream is a header, then records, each led by a byte that names its kind, then an end record. Objects carry
// ids, and a member may name an object by id that comes later in the stream. Each record's sizes are checked against
// what is left of the stream before anything is made for it, and all cells together against the stream's size, so
// a few bytes can never ask for much memory.
namespace tavlo {
namespace {

// These values are compared with bytes of the stream, so they cannot be renumbered.
enum Record : quint8 {
    header = 0,
    classWithId = 1,
    systemClassWithMembersAndTypes = 4,
    classWithMembersAndTypes = 5,
    objectString = 6,
    binaryArray = 7,
    memberPrimitiveTyped = 8,
    memberReference = 9,
    objectNull = 10,
    messageEnd = 11,
    binaryLibrary = 12,
    objectNullMultiple256 = 13,
    objectNullMultiple = 14,
    arraySinglePrimitive = 15,
    arraySingleObject = 16,
    arraySingleString = 17,
};

enum BinaryType : quint8 {
    primitiveMember = 0,
    stringMember = 1,
    objectMember = 2,
    systemClassMember = 3,
    classMember = 4,
    objectArrayMember = 5,
    stringArrayMember = 6,
    primitiveArrayMember = 7,
};

enum Primitive : quint8 {
    boolean = 1,
    byte = 2,
    int16 = 7,
    int32 = 8,
    int64 = 9,
    sbyte = 10,
    timeSpan = 12,
    dateTime = 13,
    uint16 = 14,
    uint32 = 15,
    uint64 = 16,
};

// Deeper than any record of ours nests; far shallower than the stack allows.
constexpr int maxDepth = 64;
// Dates count 100 ns steps from the first day of year 1.
constexpr qint64 ticksPerMs = 10'000;
// The ticks from year 1 to the start of 1970, subtracted to move a date onto Unix time.
constexpr qint64 unixEpochTicks = 621'355'968'000'000'000;

// Being [[noreturn]], it can close a switch in a function that must return a value.
[[noreturn]] void Fail(const char* what) { throw DecodeError(QStringLiteral("object stream: %1").arg(what)); }

// Doubles as the test that a type is known: ReadLayout calls it just for the throw.
int PrimitiveSize(quint8 type) {
    switch (type) {
        case boolean:
        case byte:
        case sbyte: return 1;
        case int16:
        case uint16: return 2;
        case int32:
        case uint32: return 4;
        case int64:
        case uint64:
        case timeSpan:
        case dateTime: return 8;
        default: Fail("a kind of number that no recording holds");
    }
}

// A member or element: a value in place, or the id of an object elsewhere in the stream.
struct Slot {
    // With no `ref`, the value counts; a Slot left at its defaults stands for null.
    Value value;
    std::optional<qint32> ref;
};

// The three vectors run in parallel, with one entry for each member.
struct Layout {
    QString name;
    std::vector<QString> members;
    std::vector<quint8> types;       // BinaryType for each member
    std::vector<quint8> primitives;  // for primitive members, their Primitive
};

// A Class pairs each cell with the member of the same index in `layout`, which it borrows from the
// Reader. An Array uses `cells` alone, a Text just `text`.
struct Object {
    enum class Kind { Class, Array, Text } kind;
    const Layout* layout = nullptr;
    std::vector<Slot> cells;
    QString text;
};

class Reader {
public:
    // A stream of 100 bytes may spend 264 cells.
    explicit Reader(QByteArrayView bytes) : bytes(bytes), cellBudget(2 * bytes.size() + 64) {}

    Value Read() {
        if (Byte() != header) Fail("no header");
        // Just noted here, because the root's record is still to come.
        const qint32 rootId = Int32();
        Int32();  // the header id
        if (Int32() != 1 || Int32() != 0) Fail("a version that is not 1.0");
        for (;;) {
            const quint8 kind = Byte();
            // Bytes after the end record are not looked at. A stream that stops without one fails
            // in Byte().
            if (kind == messageEnd) break;
            if (kind == binaryLibrary) {
                SkipLibrary();
                continue;
            }
            if (!IsObjectRecord(kind)) Fail("a record that does not stand alone");
            // The returned id is not needed: an object at this level is reached by reference or as
            // the root.
            ReadObject(kind, 0);
        }
        // Building has a count of its own, because a shared object yields its values again at each
        // use and can exceed the cells that were read.
        buildBudget = 2 * bytes.size() + 64;
        return Build(rootId, 0);
    }

private:
    // These kinds bring an id to register. Nulls, references and lone primitives have none and
    // make sense only inside a member or an array.
    static bool IsObjectRecord(quint8 kind) {
        switch (kind) {
            case classWithId:
            case systemClassWithMembersAndTypes:
            case classWithMembersAndTypes:
            case objectString:
            case binaryArray:
            case arraySinglePrimitive:
            case arraySingleObject:
            case arraySingleString: return true;
            default: return false;
        }
    }

    qsizetype Left() const { return bytes.size() - at; }
    // The count is 64 bits wide so that a length times an element size arrives whole. Comparing
    // with what is left avoids adding an unchecked count to `at`.
    void Need(qint64 count) const {
        if (count < 0 || count > Left()) Fail("cut short, or a length beyond its end");
    }
    quint8 Byte() {
        Need(1);
        return static_cast<quint8>(bytes[at++]);
    }
    template <typename T>
    T Fixed() {
        Need(sizeof(T));
        const T value = qFromLittleEndian<T>(bytes.data() + at);
        at += sizeof(T);
        return value;
    }
    qint32 Int32() { return Fixed<qint32>(); }
    qint32 Count() {
        const qint32 count = Int32();
        if (count < 0) Fail("a negative count");
        return count;
    }

    // A length of up to 31 bits, seven to a byte, then that many bytes of UTF-8.
    QString Text() {
        // The low seven bits come first: bytes 0xAC 0x02 give 0x2C + (2 << 7) = 300. A set top bit
        // means that another byte follows.
        quint32 length = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts of 0, 7, 14, 21 and 28 allow five bytes.
            if (shift > 28) Fail("a text length that runs on");
            const quint8 part = Byte();
            length |= static_cast<quint32>(part & 0x7f) << shift;
            if (!(part & 0x80)) break;
        }
        if (length > 0x7fffffff) Fail("a text length beyond 31 bits");
        Need(length);
        QString text = QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(length));
        at += length;
        return text;
    }

    // The id and name are read just to move past them; nothing here looks a library up.
    void SkipLibrary() {
        Int32();
        Text();
    }

    Value ReadPrimitive(quint8 type) {
        switch (type) {
            case boolean: {
                const quint8 flag = Byte();
                if (flag > 1) Fail("a flag that is neither 0 nor 1");
                return flag == 1;
            }
            case byte: return Byte();
            case sbyte: return static_cast<qint8>(Byte());
            case int16: return Fixed<qint16>();
            case uint16: return Fixed<quint16>();
            case int32: return Int32();
            case uint32: return Fixed<quint32>();
            case int64:
            case timeSpan: return Fixed<qint64>();
            case uint64: {
                const quint64 number = Fixed<quint64>();
                // Converting a larger number to qint64 would turn it negative.
                if (number > static_cast<quint64>(std::numeric_limits<qint64>::max())) Fail("a number beyond 63 bits");
                return static_cast<qint64>(number);
            }
            case dateTime: {
                // The top two bits tell the kind of time; every recording was written in one place.
                const qint64 ticks = Fixed<qint64>() & 0x3fff'ffff'ffff'ffff;
                // The division drops what is finer than a millisecond: 25,000 ticks past the epoch
                // become 2 ms.
                return FromUnixMs((ticks - unixEpochTicks) / ticksPerMs);
            }
            default: Fail("a kind of number that no recording holds");
        }
    }

    // Callers pay before they reserve memory, so a refused count allocates nothing. Testing before
    // subtracting keeps the budget from going below zero.
    void Spend(qint64 cells) {
        if (cells > cellBudget) Fail("more elements than the stream can hold");
        cellBudget -= cells;
    }

    Object& Register(qint32 id, Object object) {
        auto [place, fresh] = objects.try_emplace(id, std::move(object));
        // Build finds objects by id alone, so a second one under the same id would make references
        // ambiguous.
        if (!fresh) Fail("two objects with one id");
        return place->second;
    }

    // What a class record says of its class; a record that only names an earlier one gets that layout.
    const Layout& ReadLayout(quint8 kind, qint32& id) {
        id = Int32();
        if (kind == classWithId) {
            // This second id is that of the object whose record first described the class. No
            // names or types follow it.
            const auto found = layouts.find(Int32());
            if (found == layouts.end()) Fail("a class record that names no earlier one");
            return *found->second;
        }
        // Objects already read may point to the earlier layout, so it must not be replaced.
        if (layouts.contains(id)) Fail("two classes with one id");
        auto layout = std::make_unique<Layout>();
        layout->name = Text();
        const qint32 count = Count();
        Need(count);  // each name takes a byte at least
        Spend(count);
        layout->members.reserve(count);
        for (qint32 i = 0; i < count; ++i) layout->members.push_back(Text());
        Need(count);
        layout->types.resize(count);
        layout->primitives.resize(count);
        // The type bytes of all members come first, and the details of those that have any follow
        // in the same order, hence two loops.
        for (quint8& type : layout->types) type = Byte();
        for (qint32 i = 0; i < count; ++i) {
            switch (layout->types[i]) {
                case primitiveMember:
                case primitiveArrayMember: layout->primitives[i] = Byte(); break;
                // Class names of members are skipped, since the record of the object itself tells
                // what it is.
                case systemClassMember: Text(); break;
                case classMember:
                    Text();
                    Int32();
                    break;
                case stringMember:
                case objectMember:
                case objectArrayMember:
                case stringArrayMember: break;
                default: Fail("a member of no known kind");
            }
            // Refuses an unknown primitive before any cell is read with it.
            if (layout->types[i] == primitiveMember) PrimitiveSize(layout->primitives[i]);
        }
        if (kind == classWithMembersAndTypes) Int32();  // the library, which the layout does not depend on
        // Taken before the move, and good after it: the move hands over the pointer while the
        // Layout stays where it is on the heap.
        const Layout& kept = *layout;
        layouts[id] = std::move(layout);
        return kept;
    }

    // A record that starts an object. Its id is registered, and returned for whoever holds it.
    qint32 ReadObject(quint8 kind, int depth) {
        // `depth` is a copy, so it counts the records around this one and not its neighbours.
        if (++depth > maxDepth) Fail("nested too deep");
        switch (kind) {
            case classWithId:
            case systemClassWithMembersAndTypes:
            case classWithMembersAndTypes: {
                qint32 id = 0;
                const Layout& layout = ReadLayout(kind, id);
                // Charged for each object, on top of the layout's own cost: a class of three
                // members costs 6 cells the first time and 3 for each later classWithId.
                Spend(static_cast<qint64>(layout.members.size()));
                std::vector<Slot> cells;
                cells.reserve(layout.members.size());
                for (std::size_t i = 0; i < layout.members.size(); ++i) {
                    if (layout.types[i] == primitiveMember) {
                        cells.push_back({ReadPrimitive(layout.primitives[i]), {}});
                    } else {
                        // An object written in place is registered like any other, and the cell
                        // keeps just its id.
                        cells.push_back(ReadSlot(Byte(), depth));
                    }
                }
                // Registration waits until the members are read. A member may still name this
                // object, because a reference is no more than a number until Build.
                Register(id, {Object::Kind::Class, &layout, std::move(cells), {}});
                return id;
            }
            case objectString: {
                const qint32 id = Int32();
                Register(id, {Object::Kind::Text, nullptr, {}, Text()});
                return id;
            }
            case arraySinglePrimitive: {
                const qint32 id = Int32();
                const qint32 length = Count();
                // Each read is a statement of its own, because the language does not fix the order
                // in which arguments are evaluated.
                const quint8 type = Byte();
                return ReadPrimitiveArray(id, length, type);
            }
            case arraySingleObject:
            case arraySingleString: {
                const qint32 id = Int32();
                return ReadObjectArray(id, Count(), depth);
            }
            case binaryArray: {
                const qint32 id = Int32();
                const quint8 shape = Byte();
                // A plain row has one dimension, so the number after the shape must be 1.
                if (shape > 1 || Int32() != 1) Fail("an array that is not a plain row");
                const qint32 length = Count();
                const quint8 type = Byte();
                switch (type) {
                    // Primitive elements are packed without record bytes. The other cases just
                    // skip the description of the element type, as each element then comes with
                    // its own record.
                    case primitiveMember: return ReadPrimitiveArray(id, length, Byte());
                    case systemClassMember: Text(); break;
                    case classMember:
                        Text();
                        Int32();
                        break;
                    case primitiveArrayMember: Byte(); break;
                    case stringMember:
                    case objectMember:
                    case objectArrayMember:
                    case stringArrayMember: break;
                    default: Fail("an array of no known kind");
                }
                return ReadObjectArray(id, length, depth);
            }
            default: Fail("a record of no known kind");
        }
    }

    qint32 ReadPrimitiveArray(qint32 id, qint32 length, quint8 type) {
        // Widened before multiplying, as a large length times 8 would overflow 32 bits.
        Need(static_cast<qint64>(length) * PrimitiveSize(type));
        Spend(length);
        std::vector<Slot> cells;
        cells.reserve(length);
        for (qint32 i = 0; i < length; ++i) cells.push_back({ReadPrimitive(type), {}});
        Register(id, {Object::Kind::Array, nullptr, std::move(cells), {}});
        return id;
    }

    qint32 ReadObjectArray(qint32 id, qint32 length, int depth) {
        Need(length);  // a run of nulls is the only element shorter than a byte each, and it is counted below
        Spend(length);
        std::vector<Slot> cells;
        cells.reserve(length);
        while (std::ssize(cells) < length) {
            const quint8 kind = Byte();
            if (kind == objectNullMultiple256 || kind == objectNullMultiple) {
                // The short form keeps its count in one byte, the long form in four.
                const qint64 nulls = kind == objectNullMultiple256 ? Byte() : Count();
                // With 7 of 10 cells filled, a run of 4 is refused before the vector can outgrow
                // its length.
                if (nulls > length - std::ssize(cells)) Fail("more nulls than the array has room for");
                cells.resize(cells.size() + nulls);
            } else {
                cells.push_back(ReadSlot(kind, depth));
            }
        }
        Register(id, {Object::Kind::Array, nullptr, std::move(cells), {}});
        return id;
    }

    Slot ReadSlot(quint8 kind, int depth) {
        // Library records may stand in front of the member's own record, and take up no cell.
        while (kind == binaryLibrary) {
            SkipLibrary();
            kind = Byte();
        }
        switch (kind) {
            case objectNull: return {};
            // The id is not looked up here, since its object may not have been read yet; Build
            // refuses one that is missing.
            case memberReference: return {{}, Int32()};
            case memberPrimitiveTyped: return {ReadPrimitive(Byte()), {}};
            default:
                if (!IsObjectRecord(kind) || kind == binaryLibrary) Fail("a record that cannot stand in a member");
                return {{}, ReadObject(kind, depth)};
        }
    }

    // The value of an object. Shared objects are copied where they are used, so the copies are counted too, and an
    // object that contains itself is refused.
    Value Build(qint32 id, int depth) {
        if (++depth > maxDepth) Fail("nested too deep");
        const auto found = objects.find(id);
        if (found == objects.end()) Fail("a reference to no object");
        // `onPath` holds the ids from the root down to this object, so meeting one again means a
        // loop.
        if (!onPath.insert(id).second) Fail("an object that contains itself");
        const Object& object = found->second;
        // Pays for the object itself. BuildSlot pays for values held in place and leaves a
        // reference to be paid for here.
        if (--buildBudget < 0) Fail("more values than the stream can hold");
        Value built;
        switch (object.kind) {
            case Object::Kind::Text: built = object.text; break;
            case Object::Kind::Array: {
                ValueList list;
                list.reserve(object.cells.size());
                for (const Slot& slot : object.cells) list.push_back(BuildSlot(slot, depth));
                built = std::move(list);
                break;
            }
            case Object::Kind::Class: {
                std::vector<ValueMap::Entry> members;
                // One more than the cells, for the entry that carries the class name.
                members.reserve(object.cells.size() + 1);
                members.emplace_back(QString::fromUtf16(objectClassKey), object.layout->name);
                for (std::size_t i = 0; i < object.cells.size(); ++i) {
                    members.emplace_back(object.layout->members[i], BuildSlot(object.cells[i], depth));
                }
                built = ValueMap(std::move(members));
                break;
            }
        }
        // Off the path again, so that a neighbour may use the same object.
        onPath.erase(id);
        return built;
    }

    Value BuildSlot(const Slot& slot, int depth) {
        if (!slot.ref) {
            if (--buildBudget < 0) Fail("more values than the stream can hold");
            return slot.value;
        }
        return Build(*slot.ref, depth);
    }

    QByteArrayView bytes;
    qsizetype at = 0;
    qint64 cellBudget;
    qint64 buildBudget = 0;
    // Owns the layouts that objects point to. Behind unique_ptr they keep their addresses while
    // the map grows.
    std::unordered_map<qint32, std::unique_ptr<Layout>> layouts;
    std::unordered_map<qint32, Object> objects;
    std::unordered_set<qint32> onPath;
};

}  // namespace

// The bytes are viewed, not copied, and must last for this call. Texts are decoded into strings of
// their own, so the result does not depend on `bytes`.
Value ReadObjectStream(QByteArrayView bytes) { return Reader(bytes).Read(); }

}  // namespace tavlo
