#include "server/tree/voice_notices.h"

#include "server/store/group_commit.h"

namespace tavlo::server {

bool VoiceNotices::Owed(const QString& roomId, const QString& userId) const {
    const auto join = joins.find({roomId, userId});
    return join != joins.end() && !join->second.told;
}

void VoiceNotices::Told(const QString& roomId, const QString& userId) {
    const auto join = joins.find({roomId, userId});
    if (join == joins.end() || std::exchange(join->second.told, true)) return;
    // The change may be undone after he has left the voice, or left and come back: then that join owes its own.
    commits.OnRollback([this, key = join->first, serial = join->second.serial] {
        const auto still = joins.find(key);
        if (still != joins.end() && still->second.serial == serial) still->second.told = false;
    });
}

}  // namespace tavlo::server
