#pragma once

#include "server/connections/bill.h"
#include "server/connections/listeners.h"

namespace tavlo::server {

class Documents;
class GroupCommit;
class Leaderboards;
class MatchRosters;
class ProfileFacts;
class Store;
class World;

// What clients ask of the documents. Every operation tests the user's rights, and throws a Refusal.
class DocumentRequests {
public:
    DocumentRequests(World& world, Store& store, GroupCommit& commits, Documents& documents, ProfileFacts& facts,
                     Leaderboards& leaderboards, MatchRosters& rosters)
        : world(world),
          store(store),
          commits(commits),
          documents(documents),
          facts(facts),
          leaderboards(leaderboards),
          rosters(rosters) {}

    // Each loads what it reads only once the requester has paid for it; a listener's later deliveries load nothing.
    Document Get(const QString& userId, const DocumentPath& path, const Bill& bill);
    Listeners::Subscription Watch(const QString& userId, const DocumentPath& path, const Bill& bill);
    ValueList Query(const QString& userId, const DocumentQuery& query, const Bill& bill);
    void Commit(const QString& userId, const wire::Commit& batch, const Bill& bill);

private:
    Document Visible(const QString& userId, const DocumentPath& path);
    Document Load(const DocumentPath& path);
    std::vector<Document> Find(const DocumentQuery& query);
    void CheckPreconditions(const QString& userId, const wire::Commit& batch);

    World& world;
    Store& store;
    GroupCommit& commits;
    Documents& documents;
    ProfileFacts& facts;
    Leaderboards& leaderboards;
    MatchRosters& rosters;
};

}  // namespace tavlo::server
