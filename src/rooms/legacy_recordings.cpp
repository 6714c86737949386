#include "rooms/legacy_recordings.h"

#include "core/ids.h"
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
            // The node's "o" is the recorder's short id and then the recording's name.
            rooms.push_back(std::make_shared<Room>(node->At("o").AsText().mid(user_id_max_length), *node, now));
        } catch (const DecodeError& error) {
            qCWarning(logTavlo).noquote() << "[RECORDINGS] left out" << file.filePath() << error.what();
        }
    }
    return rooms;
}

}  // namespace tavlo
