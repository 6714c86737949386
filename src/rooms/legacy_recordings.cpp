#include "rooms/legacy_recordings.h"

#include <QSet>

#include "core/recordings/recorded_match.h"
#include "platform/base/log.h"

namespace tavlo {

std::vector<RoomPtr> ListLegacyHistories(const LegacyRecordings& recordings, Instant now) {
    std::vector<QFileInfo> files = recordings.GetRecordings();
    std::ranges::stable_sort(files, std::greater{}, &QFileInfo::lastModified);
    std::vector<RoomPtr> rooms;
    QSet<QString> taken;
    for (const QFileInfo& file : files) {
        try {
            const std::optional<ValueMap> node = recordings.DictFromLegacyHistory(file);
            if (!node) continue;
            // The node's "o" ends in the name, after the player's short id, which may be shorter than most. Files
            // in two folders, or rec_a and a, give one name; the list tells them apart by a number.
            const QString name = GetRecordingName(file.filePath());
            QString id = name;
            for (int copy = 2; taken.contains(id); ++copy) id = QStringLiteral("%1 (%2)").arg(name).arg(copy);
            taken.insert(id);
            rooms.push_back(std::make_shared<Room>(id, *node, now));
        } catch (const DecodeError& error) {
            qCWarning(logTavlo).noquote() << "[RECORDINGS] left out" << file.filePath() << error.what();
        }
    }
    return rooms;
}

}  // namespace tavlo
