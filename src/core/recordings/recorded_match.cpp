/*
 * Turns the bytes of a saved match into a RecordedMatch and finds such files on disk. Read passes
 * the bytes to ReadObjectStream and walks the maps it gives back through ListOf, DictionaryOf and
 * CommandOf, which check class names and shapes, so another layout ends in a DecodeError.
 * LoadRecording builds a path from a name and reaches Read through ReadFile, while GetRecordings
 * lists what the folders hold. Both take their folders from RecordingFolders, so the current
 * folder comes before the earlier ones.
 */
#include "core/recordings/recorded_match.h"

#include <QDir>
#include <QFile>

#include "core/recordings/object_stream.h"
#include "platform/base/log.h"

namespace tavlo {
namespace {

// 1 << 20 is 1,048,576 bytes. ReadFile compares the file's size with it before loading anything
// into memory.
constexpr qint64 maxFileSize = 1 << 20;  // a long match takes some tens of kilobytes

[[noreturn]] void Fail(const QString& what) { throw DecodeError(QStringLiteral("recording: ") + what); }

// The map check comes first because a text, number or list in this place has no class to ask for.
// DictionaryOf relies on that check alone when it looks at a comparer.
QString ClassOf(const Value& object) {
    if (!object.IsMap()) Fail(QStringLiteral("an object where a %1 belongs").arg(object.ToString()));
    return object.AsMap().At(QString::fromUtf16(objectClassKey)).AsText();
}

// The platform's growable list: its backing array, and how many of the array's slots are used.
ValueList ListOf(const Value& object) {
    if (object.IsNull()) return {};
    // Only the start is compared, because the platform's full name goes on with the element type.
    if (!ClassOf(object).startsWith(u"System.Collections.Generic.List`1")) Fail(QStringLiteral("not a list"));
    const ValueMap& list = object.AsMap();
    const ValueList& items = list.At(QStringLiteral("_items")).AsList();
    const int size = list.At(QStringLiteral("_size")).AsInt();
    // The backing array grows ahead of its use, so the slots past _size are spare: an array of 4
    // with a _size of 3 gives its first three items. The bounds keep the end iterator below inside
    // the array.
    if (size < 0 || size > std::ssize(items)) Fail(QStringLiteral("a list longer than its array"));
    return {items.begin(), items.begin() + size};
}

// The platform's dictionary: a comparer without members, and its pairs, which an empty one leaves out.
std::vector<std::pair<Value, Value>> DictionaryOf(const Value& object) {
    if (object.IsNull()) return {};
    if (!ClassOf(object).startsWith(u"System.Collections.Generic.Dictionary`2")) Fail(QStringLiteral("not a map"));
    const ValueMap& dictionary = object.AsMap();
    if (const Value* comparer = dictionary.Find("Comparer"); comparer && !comparer->IsNull()) {
        // Called for its check only: a comparer that is not a class record is refused here, and
        // the name is dropped.
        ClassOf(*comparer);
        // The class name is itself an entry of the map, so a size of 1 means that the comparer has
        // no members of its own.
        if (comparer->AsMap().size() != 1) Fail(QStringLiteral("a comparer with members"));
    }
    std::vector<std::pair<Value, Value>> pairs;
    const Value* stored = dictionary.Find("KeyValuePairs");
    if (!stored || stored->IsNull()) return pairs;
    for (const Value& pair : stored->AsList()) {
        if (!ClassOf(pair).startsWith(u"System.Collections.Generic.KeyValuePair`2")) Fail(QStringLiteral("not a pair"));
        pairs.emplace_back(pair.AsMap().At(QStringLiteral("key")), pair.AsMap().At(QStringLiteral("value")));
    }
    return pairs;
}

// A command's elements may be texts, numbers, flags and arrays of them; anything with a class is refused.
RecordedCommand CommandOf(const Value& object) {
    RecordedCommand command = ListOf(object);
    for (const Value& element : command) {
        if (element.IsMap()) Fail(QStringLiteral("a command that holds an object"));
        // Arrays may nest one level deep: a list of numbers passes, a list that holds another list
        // does not.
        if (element.IsList()) {
            for (const Value& item : element.AsList()) {
                if (item.IsMap() || item.IsList()) Fail(QStringLiteral("a command that holds an object"));
            }
        }
    }
    return command;
}

}  // namespace

RecordedMatch RecordedMatch::Read(QByteArrayView bytes) {
    const Value root = ReadObjectStream(bytes);
    if (ClassOf(root) != u"RecordedMatch") Fail(QStringLiteral("a root of another class"));
    const ValueMap& members = root.AsMap();
    RecordedMatch match;
    for (const Value& command : ListOf(members.Get(QStringLiteral("commands")))) {
        match.commands.push_back(CommandOf(command));
    }
    for (const auto& [key, command] : DictionaryOf(members.Get(QStringLiteral("asyncCommands")))) {
        // Should a key occur twice, the later pair replaces the earlier one.
        match.asyncCommands[key.AsInt()] = CommandOf(command);
    }
    // The id and the time are optional: a null leaves myId empty and time without a value.
    if (const Value id = members.Get(QStringLiteral("myId")); !id.IsNull()) match.myId = id.AsText();
    if (const Value time = members.Get(QStringLiteral("time")); !time.IsNull()) match.time = time.AsInstant();
    return match;
}

QString GetRecordingName(const QString& path) {
    QString name = path;
    // With both separators made one, paths of either style work: "C:\saves\rec_ab.whist" gives
    // "ab".
    name.replace(u'\\', u'/');
    while (name.endsWith(u'/')) name.chop(1);
    name = name.mid(name.lastIndexOf(u'/') + 1);
    name.remove(QStringLiteral(".whist"));
    name.remove(QStringLiteral("rec_"));
    TAVLO_LOG("RECORDING") << "fullPath=" << path << " name=" << name;
    return name;
}

// Goes through GetRecordings, so asking also creates the folders that are missing.
bool RecordingExits(const QString& dataFolder, const QString& name) {
    return std::ranges::any_of(RecordedMatch::GetRecordings(dataFolder),
                               [&](const QFileInfo& file) { return GetRecordingName(file.filePath()) == name; });
}

std::array<QString, 3> RecordingFolders(const QString& dataFolder) {
    const QString own = QStringLiteral("Tavlo Systems Inc_");
    const auto recordings = [](QString folder) { return folder + QStringLiteral("/recordings/"); };
    // QString::replace changes the string it is called on, hence the copies. A data folder without
    // that part in its path gives the same folder three times.
    return {recordings(dataFolder),
            recordings(QString(dataFolder).replace(own, QStringLiteral("Dorvik Tavlo Designs"))),
            recordings(QString(dataFolder).replace(own, QStringLiteral("Dorvik Tavlo")))};
}

std::vector<QFileInfo> RecordedMatch::GetRecordings(const QString& dataFolder) {
    std::vector<QFileInfo> files;
    std::vector<QString> seen;
    for (const QString& folder : RecordingFolders(dataFolder)) {
        QDir dir(folder);
        // Skips a folder already listed, or its files would appear twice when two of the three
        // paths are equal.
        if (std::ranges::find(seen, dir.absolutePath()) != seen.end()) continue;
        seen.push_back(dir.absolutePath());
        dir.mkpath(QStringLiteral("."));
        // Sorted by name within one folder; the folders follow one another, so the whole list is
        // not in name order.
        for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name)) files.push_back(file);
    }
    return files;
}

std::optional<RecordedMatch> RecordedMatch::LoadRecording(const QString& dataFolder, const QString& name) {
    const std::array<QString, 3> folders = RecordingFolders(dataFolder);
    QDir().mkpath(folders[0]);
    const std::array<const char*, 3> misses{"Direct File not found ", "Side File not found ", "Side2 File not found "};
    for (std::size_t i = 0; i < folders.size(); ++i) {
        // The first folder was just created; the earlier ones are only looked into, and not
        // created here.
        if (i == 0 || QDir(folders[i]).exists()) {
            // Only a file that cannot be opened moves the search on to the next folder. A
            // DecodeError leaves the loop and reaches the caller.
            if (auto recording = ReadFile(folders[i] + QStringLiteral("/rec_") + name + QStringLiteral(".whist")))
                return recording;
        }
        qCWarning(logTavlo).noquote() << misses[i] << name;
    }
    return std::nullopt;
}

std::optional<RecordedMatch> RecordedMatch::ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (file.size() > maxFileSize) Fail(QStringLiteral("a file far larger than any match"));
    return Read(file.readAll());
}

}  // namespace tavlo
