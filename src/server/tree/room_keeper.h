#pragma once

#include <QObject>

#include <map>

#include "platform/base/clock.h"
#include "platform/base/value.h"

namespace tavlo::server {

class GroupCommit;
class Tree;

// Tidies up after players: takes those who have gone out of their rooms, and deletes rooms that stay empty.
class RoomKeeper {
public:
    static constexpr std::chrono::minutes emptyLifetime{10};

    RoomKeeper(Clock& clock, GroupCommit& commits, Tree& tree);

    // These are for use inside a change of the GroupCommit.
    void Depart(const QString& userId, const QString& roomId);
    void Delete(const QString& roomId);
    // At start: whoever was connected when the server stopped is gone.
    void SendEverybodyHome();

private:
    void OnRoomChanged(const QString& roomId, const Value& after);

    Clock& clock;
    GroupCommit& commits;
    Tree& tree;
    std::map<QString, Clock::TimerId> doomed;
    QObject owner;
};

}  // namespace tavlo::server
