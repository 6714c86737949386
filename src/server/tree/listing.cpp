/*
 * Keeps one root's children grouped by their order and answers range queries from that index,
 * within a limit of count and one of bytes. Run selects afresh, while Watch keeps the selection
 * under a topic that equal queries share. Each change that the tree reports first updates the
 * index and then the live selections that cover the child's old or new place, by a patch where
 * that is enough and by a new selection otherwise. Selections that nobody listens to are dropped
 * on the next change or Watch.
 */
#include "server/tree/listing.h"

#include "server/base/values.h"
#include "server/tree/tree.h"

namespace tavlo::server {
namespace {

std::size_t LimitOf(const TreeQuery& query) {
    return query.limit > 0 ? std::min(query.limit, limits::nodesPerQuery) : limits::nodesPerQuery;
}

bool Covers(const TreeQuery& query, std::optional<std::int64_t> order) {
    return order && *order >= query.startAt && *order <= query.endAt;
}

constexpr auto mostBytes = static_cast<std::size_t>(limits::bytesPerRequest);

}  // namespace

Listing::Listing(Tree& tree, Listeners& listeners, const QString& root, Order order)
    : tree(tree), listeners(listeners), root(root), order(order) {
    // The tree keeps a pointer to this object, which must therefore stay where it is while changes
    // may come.
    tree.Observe(root, std::bind_front(&Listing::OnChanged, this));
}

Value Listing::Run(const TreeQuery& query) const { return Select(query).result; }

Listing::Selection Listing::Select(const TreeQuery& query) const {
    Selection selection{query};
    std::vector<ValueMap::Entry> found;
    const std::size_t limit = LimitOf(query);
    for (auto group = childrenByOrder.lower_bound(query.startAt);
         group != childrenByOrder.end() && group->first <= query.endAt && found.size() < limit && !selection.fullBySize;
         ++group) {
        for (const auto& [key, child] : group->second) {
            if (found.size() == limit) break;
            const std::size_t size = tree.Size(root, key);
            // The selection ends at the first child that does not fit, even if a later one would:
            // with 60 of 100 bytes used, a child of 50 stops it. A first child beyond the whole
            // allowance leaves the result null and fullBySize set.
            selection.fullBySize = selection.bytes + size > mostBytes;
            if (selection.fullBySize) break;
            found.emplace_back(key, child);
            selection.sizes[key] = size;
            selection.bytes += size;
        }
    }
    if (!found.empty()) selection.result = ValueMap(std::move(found));
    return selection;
}

Listeners::Subscription Listing::Watch(const TreeQuery& query) {
    DropUnheardQueries();
    // The effective limit goes into the topic, so a query without one shares its result with a
    // query for the maximum.
    const QString topic = QString("%1?%2,%3,%4").arg(root).arg(query.startAt).arg(query.endAt).arg(LimitOf(query));
    if (!live.contains(topic)) live.emplace(topic, Select(query));
    // The caller has to start listening before the next change or Watch, or DropUnheardQueries
    // takes the entry away.
    return {topic, std::identity(), live.at(topic).result, limits::listenersPerQuery};
}

void Listing::OnChanged(const QString& key, const Value& before, const Value& after) {
    const auto was = order(before);
    const auto is = order(after);
    if (!was && !is) return;
    // The child is taken from its old group before it enters the new one, or it would be listed
    // twice. Groups left empty go too, so that Select does not walk through them.
    if (was && was != is) {
        childrenByOrder[*was].Erase(key);
        if (childrenByOrder[*was].empty()) childrenByOrder.erase(*was);
    }
    if (is) childrenByOrder[*is][key] = after;

    DropUnheardQueries();
    for (auto& [topic, selection] : live) {
        const TreeQuery& query = selection.query;
        if (!Covers(query, was) && !Covers(query, is)) continue;
        const bool held = selection.sizes.contains(key);
        const bool fullByCount = EntriesOf(selection.result).size() == LimitOf(query);
        // Only a full result can push another child out or draw one in; one full by size, also as a child changes
        // size.
        if ((was != is && fullByCount) || ((was != is || held) && selection.fullBySize)) {
            // With a limit of 2 and children at 1, 2 and 3, the first one's leaving must bring in
            // the third, which only the index knows.
            selection = Select(query);
        } else if (was != is || held) {
            PutNode(selection.result, {key}, Covers(query, is) ? after : Value());
            // The old size is taken off before the new one is added: 900 bytes with a child
            // growing from 100 to 140 become 940. A child that has left the range is only taken
            // off.
            selection.bytes -= held ? selection.sizes.extract(key).mapped() : 0;
            if (Covers(query, is)) selection.bytes += selection.sizes[key] = tree.Size(root, key);
            if (selection.bytes > mostBytes) selection = Select(query);
        }
        listeners.Publish(topic, selection.result);
    }
}

void Listing::DropUnheardQueries() {
    std::erase_if(live, [this](const auto& entry) { return !listeners.AnyOn(entry.first); });
}

}  // namespace tavlo::server
