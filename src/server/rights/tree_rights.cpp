/*
 * Decides who may read, query and write the nodes of the realtime tree. Reads and writes look up
 * the node's root in one table, which pairs a read predicate with a write check, so a root without
 * a row is refused for both. A predicate answers with a bool that its caller turns into a Refusal,
 * while a write check throws by itself. Queries bypass the table and are judged by path, order and
 * range.
 */
#include "server/rights/tree_rights.h"

#include "server/base/names.h"
#include "server/base/values.h"
#include "server/rights/room_rights.h"
#include "server/rights/table_talk_rights.h"
#include "server/rights/tournament_rights.h"
#include "server/tree/room_node.h"
#include "server/tree/shapes.h"

namespace tavlo::server {
namespace {

bool Anybody(const Caller&, const QString&) { return true; }
bool Members(const Caller& caller, const QString& roomId) { return caller.IsMemberOf(roomId); }
// The list that counts is that of the user whose node it is, not the caller's. Comparing the ids
// first spares the owner the load of that document.
bool UserAndFriends(const Caller& caller, const QString& userId) {
    return caller.id == userId || CountsAmongFriends(caller.world.Fields({collections::users, userId}), caller.id);
}

void CheckOnlineWrite(const Caller& caller, const NodeWrite& w) {
    Require(w.key == caller.id && (w.after.IsNull() || w.after.IsFlag() || w.after.IsInteger()),
            "Not the own presence");
}

// Null clears the node. Only the length of a room id is checked here, not that such a room exists
// or that the caller is in it.
void CheckCurrentTableWrite(const Caller& caller, const NodeWrite& w) {
    const bool isRoomId = w.after.IsText() && w.after.AsText().size() <= maxKeyLength;
    Require(w.key == caller.id && (w.after.IsNull() || isRoomId), "Not the own table");
}

void CheckTournamentWrite(const Caller& caller, const NodeWrite& w) {
    Require(MayWriteTournament(caller, w), "Not allowed in this tournament");
}

struct RootRights {
    const QString& root;
    bool (*reads)(const Caller&, const QString& key);
    void (*checkWrite)(const Caller&, const NodeWrite&);
};

const std::array<RootRights, 5> rootRights{{
    {roots::rooms, Anybody, CheckRoomWrite},
    {roots::tableTalk, Members, CheckTableTalkWrite},
    {roots::tournaments, Anybody, CheckTournamentWrite},
    {roots::online, Anybody, CheckOnlineWrite},
    {roots::currentTable, UserAndFriends, CheckCurrentTableWrite},
}};

const RootRights& RightsOf(const QString& root) {
    const auto found = std::ranges::find_if(rootRights, [&](const RootRights& rights) { return rights.root == root; });
    Require(found != rootRights.end(), "No such node");
    return *found;
}

}  // namespace

void CheckRead(const Caller& caller, const QString& root, const QString& key) {
    Require(RightsOf(root).reads(caller, key), "Not allowed to read this node");
}

// The current table is answered before CheckRead, whose UserAndFriends would load the user's
// document. A listener who is no friend gets null there, whereas on other roots a lost right, such
// as membership for table talk, throws.
Value VisibleNode(const Caller& caller, const QString& root, const QString& key, const Value& node, bool befriended) {
    // A client keeps its listener on a former friend, and counts on it should they become friends again.
    if (root == roots::currentTable) return caller.id == key || befriended ? node : Value();
    CheckRead(caller, root, key);
    return node;
}

// Anybody may read a single room by its key, so the bound on "q" limits only what can be listed.
void CheckQuery(const QString& path, const TreeQuery& query) {
    const bool lobby = path == roots::rooms && query.orderBy == u"q" && query.endAt <= room::lastListed;
    Require(lobby || (path == roots::tournaments && query.orderBy == u"t"), "Not allowed to make this query");
}

void CheckWrite(const Caller& caller, const NodeWrite& write) { RightsOf(write.root).checkWrite(caller, write); }

}  // namespace tavlo::server
