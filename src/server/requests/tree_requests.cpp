#include "server/requests/tree_requests.h"

#include <utility>

#include "server/base/names.h"
#include "server/base/values.h"
#include "server/documents/documents.h"
#include "server/matches/match_histories.h"
#include "server/matches/match_rosters.h"
#include "server/rights/profile_facts.h"
#include "server/rights/tree_rights.h"
#include "server/tree/hand_notes.h"
#include "server/tree/room_keeper.h"
#include "server/tree/room_node.h"
#include "server/tree/tree.h"
#include "server/tree/voice_notices.h"

namespace tavlo::server {
namespace {

// A root and a key.
constexpr qsizetype nodeDepth = 2;

std::optional<std::int64_t> TournamentOrder(const Value& tournament) {
    const Value& time = tournament["t"];
    return time.IsInteger() ? std::optional(time.AsInteger()) : std::nullopt;
}

void CheckWithinNode(const Path& path) {
    if (path.size() < nodeDepth) throw Refusal(ErrorCode::Denied, "Not allowed for a whole top-level node");
}

}  // namespace

TreeRequests::TreeRequests(World& world, Documents& documents, ProfileFacts& facts, Tree& tree, Listeners& listeners,
                           RoomKeeper& keeper, MatchRosters& rosters, HandNotes& notes, MatchHistories& histories,
                           VoiceNotices& voiceNotices)
    : world(world),
      documents(documents),
      facts(facts),
      tree(tree),
      keeper(keeper),
      rosters(rosters),
      notes(notes),
      histories(histories),
      voiceNotices(voiceNotices),
      lobby(tree, listeners, roots::rooms, room::LobbyOrder),
      tournaments(tree, listeners, roots::tournaments, TournamentOrder) {}

Value TreeRequests::Read(const QString& userId, const QString& path, const std::optional<TreeQuery>& query,
                         const Bill& bill) {
    if (query) {
        Value found = ListingFor(path, *query).Run(*query);
        bill(CostOfChildren(path, found));
        return found;
    }
    const Listeners::Subscription once = WatchNode(userId, path, bill);
    return once.view(once.current);
}

Listeners::Subscription TreeRequests::Watch(const QString& userId, const QString& path,
                                            const std::optional<TreeQuery>& query, const Bill& bill) {
    if (!query) return WatchNode(userId, path, bill);
    Listeners::Subscription subscription = ListingFor(path, *query).Watch(*query);
    bill(CostOfChildren(path, subscription.current));
    return subscription;
}

void TreeRequests::Set(const QString& userId, const wire::SetTree& set, const Bill& bill) {
    const Instant now = world.Now();
    Apply(userId, Judge(userId, PlanSet(set.path, set.value, now), now, bill), bill);
}

void TreeRequests::Update(const QString& userId, const wire::UpdateTree& update, const Bill& bill) {
    const Instant now = world.Now();
    Apply(userId, Judge(userId, PlanUpdate(update.path, update.updates, now), now, bill), bill);
}

std::int64_t TreeRequests::CheckSet(const QString& userId, const wire::SetTree& set, const Bill& bill) {
    std::size_t stored = 0;
    const Instant now = world.Now();
    for (const NodeWrite& write : Judge(userId, PlanSet(set.path, set.value, now), now, bill)) {
        stored += StoredSize(write.after);
    }
    return StoringCost(stored);
}

Listing& TreeRequests::ListingFor(const QString& path, const TreeQuery& query) {
    CheckQuery(path, query);
    return path == roots::rooms ? lobby : tournaments;
}

Listeners::Subscription TreeRequests::WatchNode(const QString& userId, const QString& text, const Bill& bill) {
    const Path path = ParseTreePath(text);
    CheckWithinNode(path);
    Documents::Meter meter(documents, bill);
    const auto size = static_cast<std::int64_t>(tree.Size(path[0], path[1]));
    bill(ReadingCost(size));
    meter.GoThrough(size);
    CheckRead({userId, world}, path[0], path[1]);
    // Where the user's friends see a node, the view asks at every delivery whether the listener is still one, when
    // nobody pays for loading the user's profile; so it keeps the answer from now on.
    const bool amongFriends = path[0] == roots::currentTable && path[1] != userId;
    const ProfileFacts::Fact befriended = amongFriends ? facts.CountsAmongFriends(path[1], userId) : nullptr;
    const auto view = [this, userId, path, befriended](const Value& node) -> Value {
        const Value visible = VisibleNode({userId, world}, path[0], path[1], node, befriended && *befriended);
        return NodeAt(visible, path, nodeDepth);
    };
    return {Tree::Topic(path[0], path[1]), view, tree.Get(path[0], path[1])};
}

// A write that ends a match has the server count it and record it once the write has been judged, which loads and
// rewrites each seat's last human holder's "Users" and the match's "Histories". Their loading is the writer's to pay
// for, refused or not, as any request's; their storing is the server's own. They are held to no bound of the request's,
// or a player whose profile is large could make the end of every match at his table impossible. Instead a request ends
// one match at most, as the game's do, so that these are at most one a seat and the history, each held to its own
// bound: 5 x 2,049 units at the most, which a rested allowance pays.
std::vector<DocumentPath> TreeRequests::MatchEnds(const std::vector<NodeWrite>& writes) const {
    std::vector<DocumentPath> counted;
    bool ends = false;
    for (const auto& [root, key, before, after, changes, at] : writes) {
        if (root != roots::rooms || !room::IsRunning(before) || !room::IsFinished(after)) continue;
        if (std::exchange(ends, true)) throw Refusal(ErrorCode::BadRequest, "A request ends one match at most");
        counted = rosters.Counted(key, before);
        counted.push_back(MatchHistories::Recorded(key, before));
    }
    return counted;
}

// The lobby's answer is made of whole rooms, each known by its size.
std::int64_t TreeRequests::CostOfChildren(const QString& root, const Value& children) const {
    std::size_t size = 0;
    for (const auto& [key, child] : EntriesOf(children)) size += tree.Size(root, key);
    return ReadingCost(static_cast<std::int64_t>(size));
}

std::vector<NodeWrite> TreeRequests::Judge(const QString& userId, const std::vector<Change>& changes, Instant now,
                                           const Bill& bill) {
    // Each node that a write changes is gone through whole, so it is paid for, refused or not, before any is.
    std::map<std::pair<QString, QString>, std::size_t> places;
    std::vector<NodeWrite> writes;
    std::int64_t named = 0;
    std::int64_t bytes = 0;
    for (const auto& [path, value] : changes) {
        CheckWithinNode(path);
        if (!places.try_emplace({path[0], path[1]}, writes.size()).second) continue;
        if (places.size() > limits::nodesPerWrite) throw Refusal(ErrorCode::BadRequest, "The update is too wide");
        writes.push_back({path[0], path[1], {}, {}, {}, now});
        const auto size = static_cast<std::int64_t>(tree.Size(path[0], path[1]));
        named += limits::readCost + ReadingCost(size);
        bytes += size;
    }
    Documents::Meter meter(documents, bill);
    bill(named);
    meter.GoThrough(bytes);

    for (NodeWrite& write : writes) write.before = write.after = tree.Get(write.root, write.key);
    for (const auto& [path, value] : changes) {
        NodeWrite& write = writes[places.at({path[0], path[1]})];
        PutNode(write.after, path, value, nodeDepth);
        write.changes.push_back({path.sliced(nodeDepth), value});
    }
    meter.PrepayUnbounded(MatchEnds(writes));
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
    bill(StoringCost(stored));
    for (const NodeWrite& write : writes) {
        const auto& [root, key, before, after, changes, at] = write;
        tree.Put(root, key, after);
        if (root == roots::currentTable && before.IsText() && before != after) keeper.Depart(key, before.AsText());
        if (root == roots::tableTalk && after == VoiceNotices::Notice(userId)) voiceNotices.Told(key, userId);
        if (root == roots::rooms && after.IsNull()) keeper.Delete(key);
        if (root == roots::rooms) rosters.OnRoomWritten(key, before, after);
        if (root == roots::rooms) notes.OnRoomWritten(write);
        // After the notes, which then hold the hand that finished the match.
        if (root == roots::rooms) histories.OnRoomWritten(key, before, after);
    }
}

}  // namespace tavlo::server
