#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <utility>

#include "platform/base/value.h"

namespace tavlo::server {

class GroupCommit;

// The voice notices that the server owes a table: a player who has just gone into a room's voice may tell its members
// so, once, by writing "v" and his id into its talk. Only the voice knows of the joins; only the table's talk spends
// them.
class VoiceNotices {
public:
    explicit VoiceNotices(GroupCommit& commits) : commits(commits) {}

    static Value Notice(const QString& userId) { return Value('v' + userId); }

    void Joined(const QString& roomId, const QString& userId) { joins[{roomId, userId}] = {++joined, false}; }
    // Out of the voice, he has nothing to tell.
    void Left(const QString& roomId, const QString& userId) { joins.erase({roomId, userId}); }
    bool Owed(const QString& roomId, const QString& userId) const;
    // For use inside a change of the GroupCommit. Should the change be undone, the notice is owed again, for as long
    // as the join that it told of lasts.
    void Told(const QString& roomId, const QString& userId);

private:
    struct Join {
        std::uint64_t serial = 0;
        bool told = false;
    };

    GroupCommit& commits;
    std::map<std::pair<QString, QString>, Join> joins;
    std::uint64_t joined = 0;
};

}  // namespace tavlo::server
