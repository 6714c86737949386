#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/base/value.h"

namespace tavlo::server {

class GroupCommit;
class Listeners;
class Store;

// The realtime tree, as the server itself sees it: no rights apply here. It is served from memory, and stored and
// published by the node, that is, by the child of a top-level key.
class Tree {
public:
    using Nodes = std::map<QString, Value>;
    using Observer = std::function<void(const QString& key, const Value& before, const Value& after)>;

    Tree(Store& store, GroupCommit& commits, Listeners& listeners);

    static QString Topic(const QString& root, const QString& key) { return root + '/' + key; }

    Value Get(const QString& root, const QString& key) const;
    // The node's StoredSize, kept beside it; 0 for a missing one.
    std::size_t Size(const QString& root, const QString& key) const;
    const Nodes& Children(const QString& root) { return roots[root].nodes; }
    // Takes a value in stored form; null removes. For use inside a change of the GroupCommit.
    void Put(const QString& root, const QString& key, const Value& value);

    // Hears of the nodes that are there now, and then of each change once it is committed.
    void Observe(const QString& root, Observer observer);

private:
    struct Root {
        Nodes nodes;
        std::map<QString, std::size_t> sizes;
        std::vector<Observer> observers;
    };

    void Remember(const QString& root, const QString& key, const Value& value);

    GroupCommit& commits;
    Listeners& listeners;
    std::map<QString, Root> roots;
};

}  // namespace tavlo::server
