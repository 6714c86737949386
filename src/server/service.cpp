/*
 * Builds the back end as one object, Parts, and replaces it whole when a commit is lost. Open
 * makes Parts on a newly opened store and starts it, after which frames go to its dispatcher, and
 * links and reset pages to its sessions and password reset. A round each second does the work that
 * no request sets off. Reopen hangs up, destroys the old Parts and tries Open again until it
 * succeeds. Between failed tries `parts` is null, and calls from outside check for that.
 */
#include "server/service.h"

#include <algorithm>

#include "platform/base/log.h"
#include "server/auth/accounts.h"
#include "server/auth/password_reset.h"
#include "server/auth/secrets.h"
#include "server/auth/slow_jobs.h"
#include "server/base/configuration.h"
#include "server/base/names.h"
#include "server/base/title.h"
#include "server/dispatcher.h"
#include "server/documents/board_standings.h"
#include "server/documents/documents.h"
#include "server/documents/indexes.h"
#include "server/documents/leaderboards.h"
#include "server/extras/analytics.h"
#include "server/extras/pushes.h"
#include "server/matches/match_histories.h"
#include "server/matches/match_rosters.h"
#include "server/operator_desk.h"
#include "server/requests/document_requests.h"
#include "server/requests/sessions.h"
#include "server/requests/tree_requests.h"
#include "server/rights/caller.h"
#include "server/rights/profile_facts.h"
#include "server/router.h"
#include "server/store/group_commit.h"
#include "server/store/sqlite_store.h"
#include "server/tournaments/director.h"
#include "server/tree/hand_notes.h"
#include "server/tree/match_cache.h"
#include "server/tree/room_keeper.h"
#include "server/tree/tree.h"
#include "server/tree/voice_notices.h"
#include "server/voice/voice_relay.h"

namespace tavlo::server {
namespace {

constexpr std::chrono::seconds roundInterval{1};
constexpr std::chrono::seconds reopenInterval{1};

// Reads the live data each time it is asked and keeps no copy, so what it refers to must outlive
// it.
class LiveWorld final : public World {
public:
    LiveWorld(const Title& title, const Clock& clock, Documents& documents, const Tree& tree,
              const MatchRosters& rosters, MatchCache& matches, const VoiceNotices& voiceNotices)
        : title(title),
          clock(clock),
          documents(documents),
          tree(tree),
          rosters(rosters),
          matches(matches),
          voiceNotices(voiceNotices) {}

    const Title& Game() const override { return title; }
    Instant Now() const override { return clock.UtcNow(); }
    Value Fields(const DocumentPath& path) override { return documents.Get(path).fields; }
    Value Node(const QString& root, const QString& key) const override { return tree.Get(root, key); }

    bool IsHandleTaken(const QString& handleLower) override {
        // One entry is enough to say yes, whoever holds it, the asker included.
        const IndexEntry start = StartOf(collections::users, "handleLower", handleLower);
        return !documents.Scan(collections::users, start, handleLower, 1).empty();
    }

    bool IsTakenByAnother(const QString& field, const QString& key, const QString& userId) override {
        const IndexEntry start = StartOf(collections::users, field, key);
        // Two entries are enough, since at most one of them can be the asker's own document. If u1
        // and u2 both hold the key and u1 asks, a scan for one could give u1 alone and hide u2.
        const auto isAnother = [&](const Document& holder) { return holder.id != userId; };
        return std::ranges::any_of(documents.Scan(collections::users, start, key, 2), isAnother);
    }

    bool MayRate(const QString& raterId, const QString& targetId) const override {
        return rosters.MayRate(raterId, targetId);
    }

    MatchPtr MatchOf(const QString& roomId, const Value& room) override { return matches.Read(roomId, room); }

    bool OwesVoiceNotice(const QString& roomId, const QString& userId) const override {
        return voiceNotices.Owed(roomId, userId);
    }

private:
    const Title& title;
    const Clock& clock;
    Documents& documents;
    const Tree& tree;
    const MatchRosters& rosters;
    MatchCache& matches;
    const VoiceNotices& voiceNotices;
};

}  // namespace

// Each member depends only on those above it.
struct Service::Parts {
    // Members are built in the order of their declaration, not of this list, so the commits,
    // listeners and tree requests already exist when the sessions take them.
    Parts(Clock& clock, Worker& worker, const Options& options, std::unique_ptr<Store> store, ConnectionId idsUsed)
        : clock(clock),
          worker(worker),
          options(options),
          store(std::move(store)),
          jobs(worker),
          sessions(commits, listeners, treeRequests, idsUsed) {}

    // The callbacks are set before the first work, so that a commit lost during the start is
    // reported too.
    void Start(std::function<void(const char*)> lost) {
        commits.OnLost(std::move(lost));
        documents.Observe([this](const DocumentPath& path, const Value& fields) {
            // Null fields mean that the user's document is gone. All of that user's open
            // connections are marked, and the router then refuses their writes while they may
            // still read.
            if (path.collection != collections::users || !fields.IsNull()) return;
            for (const ConnectionPtr& connection : sessions.OfUser(path.id)) connection->disabled = true;
        });
        sessions.OnSignOut([this](const Connection& connection) { voice.SignedOut(connection); });
        keeper.SendEverybodyHome();
        CatchUp(*store);
        store->Commit();  // Here, where a failure stops the start.
        commits.Flush();
        MakeRound();
    }

    // Looks after what announces itself to nobody: dead links, deadlines, and the operator's commands and file.
    void MakeRound() {
        // Set before the work, so that the second is counted from the start of a round and not
        // from its end.
        clock.After(roundInterval, &owner, [this] { MakeRound(); });
        sessions.CloseSilent(roundInterval);
        desk.RunPending();
        director.RunDue();
        standings.KeepUp(clock.UtcNow());
        if (configuration.Reload()) sessions.Broadcast(wire::ConfigChanged{configuration.Values()});
    }

    Clock& clock;
    Worker& worker;
    // A copy of its own. The initializers below read this member and not the constructor's
    // parameter, so it must stand above them.
    const Options options;
    const Title title{options.title};
    // Stands above all that refer to it, and so is destroyed after them.
    const std::unique_ptr<Store> store;
    SlowJobs jobs;
    GroupCommit commits{clock, *store};
    Listeners listeners;

    Documents documents{title, *store, commits, listeners};
    ProfileFacts facts{documents};
    BoardStandings standings{title, *store, documents};
    Leaderboards leaderboards{title, clock, standings};
    Tree tree{*store, commits, listeners};
    RoomKeeper keeper{clock, commits, tree};
    Configuration configuration{options.dataDir};
    MatchRosters rosters{clock, tree, title, documents, configuration};
    OperatorDesk desk{clock, *store, commits, documents, tree};

    MatchCache matches{title};
    VoiceNotices voiceNotices{commits};
    LiveWorld world{title, clock, documents, tree, rosters, matches, voiceNotices};
    DocumentRequests documentRequests{world, *store, commits, documents, facts, leaderboards, rosters};
    HandNotes notes{clock, tree, matches};
    MatchHistories histories{clock, tree, documents};
    TreeRequests treeRequests{world,  documents, facts, tree,      listeners,
                              keeper, rosters,   notes, histories, voiceNotices};
    // Has no initializer here because the ids already used are known only to the constructor.
    Sessions sessions;
    VoiceRelay voice{tree, voiceNotices};

    PasswordWaits passwordWaits{clock};
    AuthContext auth{options, clock, *store, commits, documents, sessions, jobs, passwordWaits};
    Accounts accounts{auth};
    PasswordReset passwordReset{auth};
    Pushes pushes{commits, sessions, documents, world};
    Analytics analytics{clock, options.dataDir};
    TournamentDirector director{{options, clock, commits, tree, documents, keeper, pushes}};

    // The values are matched to the fields of Router::Services by position, so both orders must
    // change together.
    Router router{{title, commits, listeners, sessions, accounts, passwordReset, documentRequests, treeRequests,
                   configuration, pushes, analytics, voice, clock}};
    Dispatcher dispatcher{clock, commits, sessions, router, documents, worker};
    // The round's timer is tied to this. As the last member it is the first destroyed, before the
    // parts that a round uses.
    QObject owner;
};

// The opener keeps its own copy of the options, since it is called again long after this
// constructor has returned.
Service::Service(Clock& clock, Worker& worker, const Options& options)
    : Service(clock, worker, options, [options] { return OpenStore(options); }) {}

// A std::function must be copyable and a unique_ptr is not, hence the shared pointer around it.
// The first call moves the store out and leaves null behind, so the second call opens the data
// folder.
Service::Service(Clock& clock, Worker& worker, const Options& options, std::unique_ptr<Store> store)
    : Service(clock, worker, options, [options, given = std::make_shared<std::unique_ptr<Store>>(std::move(store))] {
          return *given ? std::move(*given) : OpenStore(options);
      }) {}

// Only a StoreError becomes a StartError; other exceptions pass through as they are.
Service::Service(Clock& clock, Worker& worker, const Options& options, StoreOpener open)
    : clock(clock), worker(worker), options(options), open(std::move(open)) {
    InitSecrets();
    try {
        Open();
    } catch (const StoreError& error) {
        throw StartError(QString("Cannot use %1: %2.").arg(DatabasePath(options.dataDir), error.what()));
    }
}

// Defined here, where Parts is complete, as its unique_ptr needs in order to delete it.
Service::~Service() = default;

void Service::Open() {
    parts = std::make_unique<Parts>(clock, worker, options, open(), idsUsed);
    parts->Start([this](const char* why) {
        // Looked up when a commit is lost, so OnLostCommit may be called after construction.
        if (stopped) return stopped(why);
        qCWarning(logTavlo) << "A commit failed, and the disk may hold it or not:" << why
                            << "- the store is opened again";
        // Posted and not called, because the report comes from inside the commits, which Reopen
        // destroys along with the other parts.
        clock.Post(&owner, [this] { Reopen(); });
    });
}

// As a restart would, but for the connections, whose ids go on.
void Service::Reopen() {
    // Null on a repeated try, when the connections are already gone and `idsUsed` is already up to
    // date.
    if (parts) {
        idsUsed = parts->sessions.HangUpAll();
        // Must come before Open, which builds the new parts before its assignment would release
        // the old, and so would have two stores open at once.
        parts.reset();
    }
    try {
        Open();
    } catch (const std::exception& error) {
        // Open may throw after it has set `parts`, while starting them. Half-started parts must
        // not be left to serve.
        parts.reset();
        qCWarning(logTavlo) << "The store cannot be opened again:" << error.what();
        clock.After(reopenInterval, &owner, [this] { Reopen(); });
    }
}

// While the store cannot be opened, a link is hung up on as it comes.
ConnectionId Service::Connect(Peer& peer) {
    if (parts) return parts->sessions.Open(peer);
    // Posted, so that the caller has its id before the peer is told to close. The peer must live
    // until then.
    clock.Post(&owner, [&peer] { peer.Close(); });
    // A link turned away uses up an id too. If 41 were used before the failure and two links come
    // meanwhile, they get 42 and 43, and the new sessions are told that 43 are used.
    return ++idsUsed;
}

void Service::Receive(ConnectionId connection, const QByteArray& frame) {
    if (parts) parts->dispatcher.Receive(connection, frame);
}

void Service::Disconnect(ConnectionId connection) {
    if (parts) parts->sessions.Forget(connection);
}

Page Service::ShowResetPage(const QString& token) {
    return parts ? parts->passwordReset.Show(token) : ResetFailedPage();
}

void Service::SubmitResetPage(const QString& token, const QString& password, std::function<void(Page)> answer) {
    if (!parts) return answer(ResetFailedPage());
    parts->passwordReset.Submit(token, password, std::move(answer));
}

}  // namespace tavlo::server
