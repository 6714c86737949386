#pragma once

#include <QString>

#include <set>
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

    void Joined(const QString& roomId, const QString& userId) { owed.insert({roomId, userId}); }
    // Out of the voice, he has nothing to tell.
    void Left(const QString& roomId, const QString& userId) { owed.erase({roomId, userId}); }
    bool Owed(const QString& roomId, const QString& userId) const { return owed.contains({roomId, userId}); }
    // For use inside a change of the GroupCommit, which gives the notice back should the change be undone.
    void Told(const QString& roomId, const QString& userId);

private:
    GroupCommit& commits;
    std::set<std::pair<QString, QString>> owed;
};

}  // namespace tavlo::server
