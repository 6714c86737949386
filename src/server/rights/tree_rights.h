#pragma once

#include "platform/wire/tree.h"
#include "server/rights/caller.h"
#include "server/tree/node_write.h"

// Who may do what in the realtime tree. Whatever is not allowed here is refused, by throwing a Refusal.
namespace tavlo::server {

void CheckRead(const Caller& caller, const QString& root, const QString& key);
// What a listener is shown, asked at each delivery, where it may load no document: `befriended` says whether the user
// of an "s" node counts the listener among his friends, as the view has kept it since the listen (ProfileFacts).
Value VisibleNode(const Caller& caller, const QString& root, const QString& key, const Value& node, bool befriended);
void CheckQuery(const QString& path, const TreeQuery& query);
void CheckWrite(const Caller& caller, const NodeWrite& write);

}  // namespace tavlo::server
