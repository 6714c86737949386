#pragma once

#include "server/connections/bill.h"
#include "server/tree/listing.h"
#include "server/tree/node_write.h"

namespace tavlo::server {

class Documents;
class HandNotes;
class MatchHistories;
class MatchRosters;
class ProfileFacts;
class RoomKeeper;
class VoiceNotices;
class World;

// What clients ask of the realtime tree. Every operation tests the user's rights, and throws a Refusal.
class TreeRequests {
public:
    TreeRequests(World& world, Documents& documents, ProfileFacts& facts, Tree& tree, Listeners& listeners,
                 RoomKeeper& keeper, MatchRosters& rosters, HandNotes& notes, MatchHistories& histories,
                 VoiceNotices& voiceNotices);

    // Each pays, before it is looked at or sent, for every node that it reads or writes, and for the documents that
    // its rights look at; a listener's later deliveries load nothing.
    Value Read(const QString& userId, const QString& path, const std::optional<TreeQuery>& query, const Bill& bill);
    Listeners::Subscription Watch(const QString& userId, const QString& path, const std::optional<TreeQuery>& query,
                                  const Bill& bill);

    void Set(const QString& userId, const wire::SetTree& set, const Bill& bill);
    void Update(const QString& userId, const wire::UpdateTree& update, const Bill& bill);
    // Refuses what Set would refuse now, but writes nothing. Gives what storing it would cost now.
    std::int64_t CheckSet(const QString& userId, const wire::SetTree& set, const Bill& bill);

private:
    Listing& ListingFor(const QString& path, const TreeQuery& query);
    Listeners::Subscription WatchNode(const QString& userId, const QString& path, const Bill& bill);
    std::int64_t CostOfChildren(const QString& root, const Value& children) const;
    // The documents that counting and recording the match that the writes end will load. Refuses writes that end more.
    std::vector<DocumentPath> MatchEnds(const std::vector<NodeWrite>& writes) const;
    std::vector<NodeWrite> Judge(const QString& userId, const std::vector<Change>& changes, Instant now,
                                 const Bill& bill);
    void Apply(const QString& userId, const std::vector<NodeWrite>& writes, const Bill& bill);

    World& world;
    Documents& documents;
    ProfileFacts& facts;
    Tree& tree;
    RoomKeeper& keeper;
    MatchRosters& rosters;
    HandNotes& notes;
    MatchHistories& histories;
    VoiceNotices& voiceNotices;
    Listing lobby;
    Listing tournaments;
};

}  // namespace tavlo::server
