/*
 * Takes departing users out of their rooms and deletes rooms that have stood empty for
 * emptyLifetime. Every change of a room, including those that Depart makes, comes back through the
 * tree's observer to OnRoomChanged, which starts or cancels that room's timer. The timers waiting
 * to fire are kept in doomed, at most one for a room.
 */
#include "server/tree/room_keeper.h"

#include "platform/wire/tree.h"
#include "server/base/names.h"
#include "server/base/values.h"
#include "server/store/group_commit.h"
#include "server/tree/room_node.h"
#include "server/tree/tree.h"

namespace tavlo::server {
namespace {

// A tournament's table is kept however long it is empty, and a null node has nothing left to
// delete.
bool IsAbandoned(const Value& node) { return !node.IsNull() && room::IsEmpty(node) && !room::IsTournamentTable(node); }

}  // namespace

RoomKeeper::RoomKeeper(Clock& clock, GroupCommit& commits, Tree& tree) : clock(clock), commits(commits), tree(tree) {
    tree.Observe(roots::rooms,
                 [this](const QString& id, const Value&, const Value& after) { OnRoomChanged(id, after); });
}

void RoomKeeper::SendEverybodyHome() {
    // True marks a user as connected; it gives way to the present time, as the time he was last
    // there.
    for (const auto& [userId, state] : Tree::Nodes(tree.Children(roots::online))) {
        if (state == true) tree.Put(roots::online, userId, ToUnixMs(clock.UtcNow()));
    }
    for (const auto& [userId, roomId] : Tree::Nodes(tree.Children(roots::currentTable))) {
        tree.Put(roots::currentTable, userId, {});
        Depart(userId, TextOf(roomId));
    }
}

// "t" and "c" stay: the turn timer runs from the one, and writers know their own echo by the other.
void RoomKeeper::Depart(const QString& userId, const QString& roomId) {
    const Value before = tree.Get(roots::rooms, roomId);
    if (!room::HasMember(before, userId)) return;
    Value after = before;
    PutNode(after, {"u", userId}, {});
    // Remembered apart from the room, whose own list of members loses him with this write.
    Value gone = tree.Get(roots::departed, roomId);
    PutNode(gone, {userId}, true);
    tree.Put(roots::departed, roomId, gone);
    // A running match and a tournament's table keep the seat in his name; elsewhere it becomes
    // free for others.
    if (!room::IsRunning(before) && !room::IsTournamentTable(before)) {
        for (const auto& [seat, holder] : EntriesOf(before["p"])) {
            if (holder == userId) PutNode(after, {"p", seat}, "");
        }
    }
    tree.Put(roots::rooms, roomId, after);
}

void RoomKeeper::Delete(const QString& roomId) {
    // The notes kept beside a room go with it, or a later room of the same id would inherit them.
    for (const QString& root :
         {roots::rooms, roots::tableTalk, roots::rosters, roots::departed, roots::turns, roots::hands}) {
        tree.Put(root, roomId, {});
    }
}

void RoomKeeper::OnRoomChanged(const QString& roomId, const Value& after) {
    // Somebody's arrival spares the room. A deleted room ends up here too, as its null node does
    // not count as abandoned.
    if (!IsAbandoned(after)) {
        if (const auto spared = doomed.extract(roomId)) clock.Cancel(spared.mapped());
        return;
    }
    // Further writes to an empty room do not prolong its time: it runs from the first one that
    // left it empty.
    if (doomed.contains(roomId)) return;
    doomed[roomId] = clock.After(emptyLifetime, &owner, [this, roomId] {
        commits.Insist([this, roomId] {
            // Looked at again inside the commit, as somebody may have come in since the timer
            // fired.
            if (IsAbandoned(tree.Get(roots::rooms, roomId))) Delete(roomId);
        });
    });
}

}  // namespace tavlo::server
