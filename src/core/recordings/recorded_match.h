#pragma once

#include <QFileInfo>
#include <map>

#include "platform/base/value.h"

// A match that an old Whist release saved on this device. The game no longer saves them, but still lists and reads
// them, and the converter turns each into a stored history.
namespace tavlo {

// A command is its name as text, then its numbers and texts.
using RecordedCommand = ValueList;

struct RecordedMatch {
    std::vector<RecordedCommand> commands;
    // Commands that arrived between the ordered ones, by the index in `commands` at which they arrived.
    std::map<int, RecordedCommand> asyncCommands;
    QString myId;  // the player on whose device it was recorded
    std::optional<Instant> time;

    // Throws DecodeError for a stream that is unreadable or holds anything but a recording.
    static RecordedMatch Read(QByteArrayView bytes);

    // The files in the recordings folder of `dataFolder` and of the two earlier data folders, each folder once and
    // created when missing.
    static std::vector<QFileInfo> GetRecordings(const QString& dataFolder);
    // Nothing when no folder holds it. Throws DecodeError for a file that is not a recording.
    static std::optional<RecordedMatch> LoadRecording(const QString& dataFolder, const QString& name);
    // The recording in that very file; nothing when it cannot be opened. Throws DecodeError as LoadRecording does.
    static std::optional<RecordedMatch> ReadFile(const QString& path);
};

// The recording's name: the last part of the path, without any "rec_" or ".whist" in it. Two files may therefore
// give one name, which is why a listed file is read by its path.
QString GetRecordingName(const QString& path);

// Whether a recording file in the folders of `dataFolder` has that name.
bool RecordingExits(const QString& dataFolder, const QString& name);

// The recordings folder of a data folder, then those of the two earlier ones (which may be the same folder).
std::array<QString, 3> RecordingFolders(const QString& dataFolder);

}  // namespace tavlo
