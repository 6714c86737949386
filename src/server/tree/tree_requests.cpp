/*
 * Turns the requests of clients into reads and writes of whole nodes, within the user's rights. A
 * plain read is a watch whose view is used once, while a query goes to one of two listings. A
 * write is planned into changes, which Judge gathers by node and tests without touching the tree;
 * only then does Apply store them and tell the keeper, the rosters and the notes. As Apply ends in
 * Tree::Put, Set and Update belong inside a change of the GroupCommit.
 */
#include "server/tree/tree_requests.h"

#include "server/names.h"
#include "server/rights/tree_rights.h"
#include "server/tree/hand_notes.h"
#include "server/tree/match_rosters.h"
#include "server/tree/room_keeper.h"
#include "server/tree/room_node.h"
#include "server/tree/tree.h"
#include "server/values.h"

namespace tavlo::server {
namespace {

// A root and a key.
constexpr qsizetype nodeDepth = 2;

// Orders by "t"; a tournament where that is missing or no integer has no order.
std::optional<std::int64_t> TournamentOrder(const Value& tournament) {
    const Value& time = tournament["t"];
    return time.IsInteger() ? std::optional(time.AsInteger()) : std::nullopt;
}

// Has to come before path[0] and path[1] are read, as it also ensures that both exist.
void CheckWithinNode(const Path& path) {
    if (path.size() < nodeDepth) throw Refusal(ErrorCode::Denied, "Not allowed for a whole top-level node");
}

}  // namespace

TreeRequests::TreeRequests(World& world, Tree& tree, Listeners& listeners, RoomKeeper& keeper, MatchRosters& rosters,
                           HandNotes& notes)
    : world(world),
      tree(tree),
      keeper(keeper),
      rosters(rosters),
      notes(notes),
      lobby(tree, listeners, roots::rooms, room::LobbyOrder),
      tournaments(tree, listeners, roots::tournaments, TournamentOrder) {}

Value TreeRequests::Read(const QString& userId, const QString& path, const std::optional<TreeQuery>& query) {
    if (query) return ListingFor(path, *query).Run(*query);
    const Listeners::Subscription once = Watch(userId, path, query);
    return once.view(once.current);
}

Listeners::Subscription TreeRequests::Watch(const QString& userId, const QString& text,
                                            const std::optional<TreeQuery>& query) {
    if (query) return ListingFor(text, *query).Watch(*query);
    const Path path = ParseTreePath(text);
    CheckWithinNode(path);
    CheckRead({userId, world}, path[0], path[1]);
    // The view outlives this call, hence the copies of the user's id and the path. It takes the
    // whole node, because the topic is the node's: for the parts a, b, c it gets a/b, cuts what
    // the user may not see, and only then goes down to c.
    const auto view = [this, userId, path](const Value& node) -> Value {
        return NodeAt(VisibleNode({userId, world}, path[0], path[1], node), path, nodeDepth);
    };
    return {Tree::Topic(path[0], path[1]), view, tree.Get(path[0], path[1])};
}

void TreeRequests::Set(const QString& userId, const wire::SetTree& set, const Bill& bill) {
    Apply(userId, Judge(userId, PlanSet(set.path, set.value, world.Now())), bill);
}

void TreeRequests::Update(const QString& userId, const wire::UpdateTree& update, const Bill& bill) {
    Apply(userId, Judge(userId, PlanUpdate(update.path, update.updates, world.Now())), bill);
}

void TreeRequests::CheckSet(const QString& userId, const wire::SetTree& set) {
    Judge(userId, PlanSet(set.path, set.value, world.Now()));
}

// Any path but that of the rooms gets the tournaments, so one more listed root needs a branch here
// besides passing CheckQuery.
Listing& TreeRequests::ListingFor(const QString& path, const TreeQuery& query) {
    CheckQuery(path, query);
    return path == roots::rooms ? lobby : tournaments;
}

// Makes one NodeWrite of all the changes to a node. Changes to a/b/x, a/c and a/b/y give two
// writes: a/b at place 0 with the changes x and y, and a/c at place 1.
std::vector<NodeWrite> TreeRequests::Judge(const QString& userId, const std::vector<Change>& changes) {
    std::vector<NodeWrite> writes;
    std::map<std::pair<QString, QString>, std::size_t> places;
    for (const auto& [path, value] : changes) {
        CheckWithinNode(path);
        const auto [place, isNew] = places.try_emplace({path[0], path[1]}, writes.size());
        // Counts nodes, not changes: many changes within one node count once.
        if (places.size() > limits::nodesPerWrite) throw Refusal(ErrorCode::BadRequest, "The update is too wide");
        if (isNew) {
            const Value before = tree.Get(path[0], path[1]);
            // The first copy stays as it was, for comparison; the second takes the changes in
            // turn, each on top of those before.
            writes.push_back({path[0], path[1], before, before, {}});
        }
        NodeWrite& write = writes[place->second];
        PutNode(write.after, path, value, nodeDepth);
        write.changes.push_back({path.sliced(nodeDepth), value});
    }
    // Tested only when all changes are in, so the rights and the size are judged on the final
    // node, and one refusal stops the whole update.
    for (const NodeWrite& write : writes) {
        CheckWrite({userId, world}, write);
        CheckSize(write.after, limits::nodeBytes);
    }
    return writes;
}

void TreeRequests::Apply(const QString& userId, const std::vector<NodeWrite>& writes, const Bill& bill) {
    // Each node is stored whole, however little of it the write changed.
    std::size_t stored = 0;
    for (const NodeWrite& write : writes) stored += StoredSize(write.after);
    // Comes before the first Put, so a bill that throws leaves the tree untouched.
    bill(stored);
    for (const NodeWrite& write : writes) {
        const auto& [root, key, before, after, changes] = write;
        tree.Put(root, key, after);
        // The key is the user and the text his room. Going from r1 to r2 departs from r1; a first
        // table or the same one again departs from nothing.
        if (root == roots::currentTable && before.IsText() && before != after) keeper.Depart(key, before.AsText());
        if (root == roots::rooms && after.IsNull()) keeper.Delete(key);
        if (root == roots::rooms) rosters.OnRoomWritten(userId, key, before, after);
        if (root == roots::rooms) notes.OnRoomWritten(write);
    }
}

}  // namespace tavlo::server
