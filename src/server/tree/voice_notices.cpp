#include "server/tree/voice_notices.h"

#include "server/store/group_commit.h"

namespace tavlo::server {

void VoiceNotices::Told(const QString& roomId, const QString& userId) {
    if (owed.erase({roomId, userId}) == 0) return;
    commits.OnRollback([this, roomId, userId] { owed.insert({roomId, userId}); });
}

}  // namespace tavlo::server
