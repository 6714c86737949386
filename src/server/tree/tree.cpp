/*
 * Holds the nodes of the tree in memory, loaded once from the store, and carries each change to
 * the store, to memory and then to whoever follows the node. A write shows in Get and Size as soon
 * as Put returns, but listeners and observers hear of it only at the commit, and a rollback brings
 * the old value back.
 */
#include "server/tree/tree.h"

#include "server/base/values.h"
#include "server/connections/listeners.h"
#include "server/store/group_commit.h"
#include "server/store/store.h"

namespace tavlo::server {

Tree::Tree(Store& store, GroupCommit& commits, Listeners& listeners) : commits(commits), listeners(listeners) {
    // Remember rather than Put: what comes from the store is neither written back nor published.
    for (const auto& [root, key, value] : store.LoadNodes()) Remember(root, key, value);
}

Value Tree::Get(const QString& root, const QString& key) const {
    const auto children = roots.find(root);
    if (children == roots.end()) return {};
    const auto node = children->second.nodes.find(key);
    return node == children->second.nodes.end() ? Value() : node->second;
}

std::size_t Tree::Size(const QString& root, const QString& key) const {
    const auto children = roots.find(root);
    if (children == roots.end()) return 0;
    const auto size = children->second.sizes.find(key);
    return size == children->second.sizes.end() ? 0 : size->second;
}

void Tree::Put(const QString& root, const QString& key, const Value& value) {
    const Value before = Get(root, key);
    // An equal value ends here, with no write, no news and nothing to undo.
    if (before == value) return;
    commits.Writing().PutNode({root, key, value});
    Remember(root, key, value);
    // For a node that was new, before is null, so this removes it again along with its size.
    commits.OnRollback([=, this] { Remember(root, key, before); });
    commits.OnCommit([=, this] {
        listeners.Publish(Topic(root, key), value);
        for (const Observer& observer : roots[root].observers) observer(key, before, value);
    });
}

void Tree::Observe(const QString& root, Observer observer) {
    // An observer is called from within Observe itself, with a null before for each node, so what
    // it uses must be ready by then.
    for (const auto& [key, value] : Children(root)) observer(key, {}, value);
    roots[root].observers.push_back(std::move(observer));
}

void Tree::Remember(const QString& root, const QString& key, const Value& value) {
    Root& children = roots[root];
    if (value.IsNull()) {
        children.nodes.erase(key);
        children.sizes.erase(key);
    } else {
        children.nodes[key] = value;
        children.sizes[key] = StoredSize(value);
    }
}

}  // namespace tavlo::server
