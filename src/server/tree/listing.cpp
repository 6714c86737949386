#include "server/tree/listing.h"

#include "server/tree/tree.h"
#include "server/values.h"

namespace tavlo::server {
namespace {

std::size_t LimitOf(const TreeQuery& query) {
    return query.limit > 0 ? std::min(query.limit, limits::nodesPerQuery) : limits::nodesPerQuery;
}

bool Covers(const TreeQuery& query, std::optional<std::int64_t> order) {
    return order && *order >= query.startAt && *order <= query.endAt;
}

}  // namespace

Listing::Listing(Tree& tree, Listeners& listeners, const QString& root, Order order)
    : listeners(listeners), root(root), order(order) {
    tree.Observe(root, std::bind_front(&Listing::OnChanged, this));
}

Value Listing::Run(const TreeQuery& query) const {
    std::vector<ValueMap::Entry> found;
    const std::size_t limit = LimitOf(query);
    for (auto group = childrenByOrder.lower_bound(query.startAt);
         group != childrenByOrder.end() && group->first <= query.endAt && found.size() < limit; ++group) {
        const ValueMap& children = group->second;
        std::copy_n(children.begin(), std::min(children.size(), limit - found.size()), std::back_inserter(found));
    }
    return found.empty() ? Value() : Value(ValueMap(std::move(found)));
}

Listeners::Subscription Listing::Watch(const TreeQuery& query) {
    DropUnheardQueries();
    const QString topic = QString("%1?%2,%3,%4").arg(root).arg(query.startAt).arg(query.endAt).arg(LimitOf(query));
    if (!live.contains(topic)) live.emplace(topic, LiveQuery{query, Run(query)});
    return {topic, std::identity(), live.at(topic).result, limits::listenersPerQuery};
}

void Listing::OnChanged(const QString& key, const Value& before, const Value& after) {
    const auto was = order(before);
    const auto is = order(after);
    if (!was && !is) return;
    if (was && was != is) {
        childrenByOrder[*was].Erase(key);
        if (childrenByOrder[*was].empty()) childrenByOrder.erase(*was);
    }
    if (is) childrenByOrder[*is][key] = after;

    DropUnheardQueries();
    for (auto& [topic, entry] : live) {
        auto& [query, result] = entry;
        if (!Covers(query, was) && !Covers(query, is)) continue;
        // Only a full result can push another child out or draw one in.
        if (was != is && EntriesOf(result).size() == LimitOf(query)) {
            result = Run(query);
        } else if (was != is || !result[key].IsNull()) {
            PutNode(result, {key}, Covers(query, is) ? after : Value());
        }
        listeners.Publish(topic, result);
    }
}

void Listing::DropUnheardQueries() {
    std::erase_if(live, [this](const auto& entry) { return !listeners.AnyOn(entry.first); });
}

}  // namespace tavlo::server
