#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/wire/document.h"
#include "server/connections/bill.h"
#include "server/connections/prefetched.h"

namespace tavlo::server {

class GroupCommit;
class Listeners;
class Store;
class Worker;
struct IndexEntry;
struct Title;

// The documents, as the server itself sees them: no rights apply here.
class Documents {
public:
    using Observer = std::function<void(const DocumentPath&, const Value& fields)>;

    Documents(const Title& title, Store& store, GroupCommit& commits, Listeners& listeners)
        : title(title), store(store), commits(commits), listeners(listeners) {}

    static QString Topic(const DocumentPath& path) { return path.collection + '/' + path.id; }

    Document Get(const DocumentPath& path);
    // Without loading it.
    bool Exists(const DocumentPath& path);
    // In the order of the index, from behind `after` to the end of `lastKey`; while a request is served, the first and
    // then as many as leave it room for the rights.
    std::vector<Document> Scan(const QString& collection, const IndexEntry& after, const QString& lastKey, int limit);
    // The same documents' ids alone, without loading any.
    std::vector<QString> ScanIds(const IndexEntry& after, const QString& lastKey, int limit);
    // Null deletes. For use inside a change of the GroupCommit.
    void Put(const DocumentPath& path, const Value& fields);
    // The same, for a document that the caller has loaded in this change and not written since.
    void Put(const DocumentPath& path, const Value& fields, const Document& before);

    // Hears of each change once it is committed.
    void Observe(Observer observer) { observers.push_back(std::move(observer)); }

    // Reads the documents as last committed, and decodes them, on the worker into `into`; `ready` runs on the event
    // loop after, unless it is dropped. Only what nothing has written since is kept.
    void Prefetch(const PrefetchedPtr& into, const std::vector<DocumentPath>& paths, Worker& worker,
                  std::function<void()> ready);

    // Thrown by a meter, once the request has paid for them, for documents that would take the request beyond what it
    // may load on the event loop. The request is then served again from the start once they are prefetched. It is no
    // std::exception, so that nothing on its way takes it for a failure.
    struct Deferred {
        std::vector<DocumentPath> paths;
    };

    // While one lives, a client's request is tried: loads take what was prefetched for it first, and a meter defers
    // what the request may not load on the event loop, for as long as the request has written nothing.
    class Attempt {
    public:
        Attempt(Documents& documents, PrefetchedPtr prefetched);
        ~Attempt();
        Attempt(const Attempt&) = delete;
        Attempt& operator=(const Attempt&) = delete;

    private:
        friend class Documents;

        // Those of `paths`, with their sizes, that are neither prefetched nor fit what is left to load here.
        std::vector<DocumentPath> Beyond(const std::vector<std::pair<DocumentPath, std::int64_t>>& paths);

        Documents& documents;
        PrefetchedPtr prefetched;
        std::uint64_t writings;
        std::int64_t loadedHere = 0;
        std::set<DocumentPath> counted;
    };

    // While one lives, a client's request is being served: every document that is loaded is paid for first, by the
    // StoredSize that the store keeps beside it (which says what loading takes, as the bytes on disk do not for many
    // small values), and is kept, since the request sees the state as it was before it. It must end before the request
    // stores anything, since what it pays for may still be refused. Nothing is loaded that would take the request
    // beyond the bytes that one may go through.
    class Meter {
    public:
        Meter(Documents& documents, Bill bill);
        ~Meter();
        Meter(const Meter&) = delete;
        Meter& operator=(const Meter&) = delete;

        // Pays, before any is loaded, for each document that the request names, as often as it names it.
        void Prepay(const std::vector<DocumentPath>& paths);
        // The document that a read, a listener or a query brings up is paid for by its size alone as it is loaded;
        // any other, that the rights look at, costs a unit at least.
        void BringUp(const DocumentPath& path);
        // Pays as Prepay does for documents that the server goes through on the request's behalf once the meter has
        // ended, such as those that counting a finished match rewrites, but holds them to no bound of the request's.
        void PrepayUnbounded(const std::vector<DocumentPath>& paths);
        // Counts what the request goes through besides documents, such as nodes, by their size.
        void GoThrough(std::int64_t bytes);
        // Whether the document may still be gone through, with room left for one more at its bound that the rights
        // may look at.
        bool Affords(const DocumentPath& path);

    private:
        friend class Documents;

        Document Get(const DocumentPath& path);
        // What Get pays before it loads.
        void Pay(const DocumentPath& path);
        std::int64_t SizeOf(const DocumentPath& path);
        // Learns the sizes of those it does not know yet.
        void Weigh(const std::vector<DocumentPath>& paths);
        // Throws Deferred for those that the request should not load on the event loop.
        void Defer(const std::vector<DocumentPath>& paths);

        Documents& documents;
        Bill bill;
        std::int64_t goneThrough = 0;
        std::map<DocumentPath, std::int64_t> sizes;
        std::set<DocumentPath> paid;
        std::set<DocumentPath> broughtUp;
        std::map<DocumentPath, Document> kept;
        Meter* outer;
    };

private:
    Document Load(const DocumentPath& path);
    void Reindex(const DocumentPath& path, const Value& before, const Value& after);
    // Drops the document from every prefetch that holds it.
    void Outdate(const DocumentPath& path);

    const Title& title;
    Store& store;
    GroupCommit& commits;
    Listeners& listeners;
    std::vector<Observer> observers;
    Meter* meter = nullptr;
    Attempt* attempt = nullptr;
    std::vector<std::weak_ptr<Prefetched>> prefetches;
    // Written in the open commit.
    std::set<DocumentPath> uncommitted;
    // Rights ask for the same document many times in a row.
    std::optional<std::pair<DocumentPath, Document>> lastRead;
};

}  // namespace tavlo::server
