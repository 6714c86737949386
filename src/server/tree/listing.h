#pragma once

#include <map>
#include <optional>

#include "server/sessions/listeners.h"

namespace tavlo::server {

class Tree;

// The confirmed children of one top-level node in the order of one of their keys, and the queries over them that
// somebody listens to. Listeners of the same query share its result, and a change costs only the queries it is in.
class Listing {
public:
    // A child's place in the order; none for one that no query shows.
    using Order = std::optional<std::int64_t> (*)(const Value& child);

    Listing(Tree& tree, Listeners& listeners, const QString& root, Order order);

    Value Run(const TreeQuery& query) const;
    Listeners::Subscription Watch(const TreeQuery& query);

private:
    struct LiveQuery {
        TreeQuery query;
        Value result;
    };

    void OnChanged(const QString& key, const Value& before, const Value& after);
    void DropUnheardQueries();

    Listeners& listeners;
    QString root;
    Order order;
    std::map<std::int64_t, ValueMap> childrenByOrder;
    std::map<QString, LiveQuery> live;
};

}  // namespace tavlo::server
