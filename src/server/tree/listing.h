#pragma once

#include <map>
#include <optional>

#include "server/connections/listeners.h"

namespace tavlo::server {

class Tree;

// The confirmed children of one top-level node in the order of one of their keys, and the queries over them that
// somebody listens to. Listeners of the same query share its result, and a change costs only the queries it is in. A
// result holds no more children than one request may go through, counted by their size, however large others have
// made them.
class Listing {
public:
    // A child's place in the order; none for one that no query shows.
    using Order = std::optional<std::int64_t> (*)(const Value& child);

    Listing(Tree& tree, Listeners& listeners, const QString& root, Order order);

    Value Run(const TreeQuery& query) const;
    Listeners::Subscription Watch(const TreeQuery& query);

private:
    struct Selection {
        TreeQuery query;
        Value result;
        // Of each child in the result, and of them all.
        std::map<QString, std::size_t> sizes;
        std::size_t bytes = 0;
        // Whether the query covers a child that would take the result beyond what one request may go through.
        bool fullBySize = false;
    };

    Selection Select(const TreeQuery& query) const;
    void OnChanged(const QString& key, const Value& before, const Value& after);
    void DropUnheardQueries();

    const Tree& tree;
    Listeners& listeners;
    QString root;
    Order order;
    std::map<std::int64_t, ValueMap> childrenByOrder;
    std::map<QString, Selection> live;
};

}  // namespace tavlo::server
