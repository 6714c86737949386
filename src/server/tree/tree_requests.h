#pragma once

#include "server/rights/node_write.h"
#include "server/sessions/bill.h"
#include "server/tree/listing.h"

namespace tavlo::server {

class HandNotes;
class MatchRosters;
class RoomKeeper;
class World;

// What clients ask of the realtime tree. Every operation tests the user's rights, and throws a Refusal.
class TreeRequests {
public:
    TreeRequests(World& world, Tree& tree, Listeners& listeners, RoomKeeper& keeper, MatchRosters& rosters,
                 HandNotes& notes);

    Value Read(const QString& userId, const QString& path, const std::optional<TreeQuery>& query);
    Listeners::Subscription Watch(const QString& userId, const QString& path, const std::optional<TreeQuery>& query);

    void Set(const QString& userId, const wire::SetTree& set, const Bill& bill);
    void Update(const QString& userId, const wire::UpdateTree& update, const Bill& bill);
    // Refuses what Set would refuse now, but writes nothing.
    void CheckSet(const QString& userId, const wire::SetTree& set);

private:
    Listing& ListingFor(const QString& path, const TreeQuery& query);
    std::vector<NodeWrite> Judge(const QString& userId, const std::vector<Change>& changes);
    void Apply(const QString& userId, const std::vector<NodeWrite>& writes, const Bill& bill);

    World& world;
    Tree& tree;
    RoomKeeper& keeper;
    MatchRosters& rosters;
    HandNotes& notes;
    Listing lobby;
    Listing tournaments;
};

}  // namespace tavlo::server
