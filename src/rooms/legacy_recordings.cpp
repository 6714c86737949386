#include "rooms/legacy_recordings.h"

#include "core/recordings/recorded_match.h"
#include "platform/base/log.h"

namespace tavlo {

std::vector<RoomPtr> ListLegacyHistories(const LegacyRecordings& recordings, Instant now) {
    std::vector<QFileInfo> files = recordings.GetRecordings();
    std::ranges::stable_sort(files, std::greater{}, &QFileInfo::lastModified);
    std::vector<RoomPtr> rooms;
    for (const QFileInfo& file : files) {
        try {
            const std::optional<ValueMap> node = recordings.DictFromLegacyHistory(file);
            if (!node) continue;
            // The node's "o" ends in the name, after the player's short id, which may be shorter than most.
            rooms.push_back(std::make_shared<Room>(GetRecordingName(file.filePath()), *node, now));
        } catch (const DecodeError& error) {
            qCWarning(logTavlo).noquote() << "[RECORDINGS] left out" << file.filePath() << error.what();
        }
    }
    return rooms;
}

}  // namespace tavlo
