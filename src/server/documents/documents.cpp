#include "server/documents/documents.h"

#include <algorithm>
#include <utility>

#include "platform/wire/error.h"
#include "server/base/worker.h"
#include "server/connections/listeners.h"
#include "server/documents/indexes.h"
#include "server/store/group_commit.h"
#include "server/store/store.h"

namespace tavlo::server {

Documents::Meter::Meter(Documents& documents, Bill bill)
    : documents(documents), bill(std::move(bill)), outer(std::exchange(documents.meter, this)) {}

Documents::Meter::~Meter() { documents.meter = outer; }

namespace {

void CheckWithinBound(std::int64_t bytes) {
    if (bytes > limits::bytesPerRequest) {
        throw Refusal(
            ErrorCode::BadRequest,
            QString("The request goes through more than %1 MiB of stored data").arg(limits::bytesPerRequest >> 20));
    }
}

}  // namespace

void Documents::Meter::Prepay(const std::vector<DocumentPath>& paths) {
    Weigh(paths);
    std::int64_t cost = 0;
    std::int64_t fresh = 0;
    for (const DocumentPath& path : paths) {
        const std::int64_t size = SizeOf(path);
        cost += limits::readCost + ReadingCost(size);
        if (paid.insert(path).second) fresh += size;
    }
    bill(cost);
    GoThrough(fresh);
    Defer(paths);
}

void Documents::Meter::PrepayUnbounded(const std::vector<DocumentPath>& paths) {
    Weigh(paths);
    std::int64_t cost = 0;
    for (const DocumentPath& path : paths) cost += limits::readCost + ReadingCost(SizeOf(path));
    bill(cost);
    Defer(paths);
}

void Documents::Meter::GoThrough(std::int64_t bytes) {
    CheckWithinBound(goneThrough + bytes);
    goneThrough += bytes;
}

void Documents::Meter::BringUp(const DocumentPath& path) { broughtUp.insert(path); }

bool Documents::Meter::Affords(const DocumentPath& path) {
    constexpr auto reserve = static_cast<std::int64_t>(limits::documentBytes);
    return paid.contains(path) || goneThrough + SizeOf(path) + reserve <= limits::bytesPerRequest;
}

// A batch may name hundreds, which are looked up at once rather than one by one.
void Documents::Meter::Weigh(const std::vector<DocumentPath>& paths) {
    std::map<QString, QStringList> unknown;
    for (const DocumentPath& path : paths) {
        if (!sizes.contains(path)) unknown[path.collection] << path.id;
    }
    for (const auto& [collection, ids] : unknown) {
        const std::vector<std::int64_t> weights = documents.store.DocumentSizes(collection, ids);
        for (qsizetype index = 0; index < ids.size(); ++index) sizes[{collection, ids[index]}] = weights[index];
    }
}

std::int64_t Documents::Meter::SizeOf(const DocumentPath& path) {
    const auto [place, fresh] = sizes.try_emplace(path, 0);
    if (fresh) place->second = documents.store.DocumentSize(path.collection, path.id);
    return place->second;
}

void Documents::Meter::Pay(const DocumentPath& path) {
    if (paid.contains(path)) return;
    // One that the rights look at costs something even where it is small or not there at all, since they may look at
    // many, such as a join at the joiner's conversation with each member of a room.
    const std::int64_t least = broughtUp.contains(path) ? 0 : limits::readCost;
    const std::int64_t size = SizeOf(path);
    bill(std::max(least, ReadingCost(size)));
    paid.insert(path);
    GoThrough(size);
}

void Documents::Meter::Defer(const std::vector<DocumentPath>& paths) {
    Attempt* const attempt = documents.attempt;
    if (!attempt) return;
    std::vector<std::pair<DocumentPath, std::int64_t>> sized;
    for (const DocumentPath& path : paths) sized.emplace_back(path, SizeOf(path));
    std::vector<DocumentPath> beyond = attempt->Beyond(sized);
    if (!beyond.empty()) throw Deferred{std::move(beyond)};
}

Document Documents::Meter::Get(const DocumentPath& path) {
    if (const auto found = kept.find(path); found != kept.end()) return found->second;
    if (!paid.contains(path)) {
        Pay(path);
        Defer({path});
    }
    return kept.emplace(path, documents.Load(path)).first->second;
}

Documents::Attempt::Attempt(Documents& documents, PrefetchedPtr prefetched)
    : documents(documents), prefetched(std::move(prefetched)), writings(documents.commits.Writings()) {
    documents.attempt = this;
}

Documents::Attempt::~Attempt() { documents.attempt = nullptr; }

std::vector<DocumentPath> Documents::Attempt::Beyond(const std::vector<std::pair<DocumentPath, std::int64_t>>& paths) {
    // Once the request has written, it can no longer start again.
    if (documents.commits.Writings() != writings) return {};
    std::vector<DocumentPath> beyond;
    for (const auto& [path, size] : paths) {
        if ((prefetched && prefetched->documents.contains(path)) || counted.contains(path)) continue;
        // One that was written while the request waited for it is loaded here, or a stream of writes could keep the
        // request waiting for ever.
        const bool outdated = prefetched && prefetched->stale.contains(path);
        if (outdated || loadedHere + size <= limits::bytesLoadedInLine) {
            loadedHere += size;
            counted.insert(path);
        } else if (std::ranges::find(beyond, path) == beyond.end()) {
            beyond.push_back(path);
        }
    }
    return beyond;
}

Document Documents::Get(const DocumentPath& path) { return meter ? meter->Get(path) : Load(path); }

bool Documents::Exists(const DocumentPath& path) { return store.DocumentSize(path.collection, path.id) > 0; }

Document Documents::Load(const DocumentPath& path) {
    if (attempt && attempt->prefetched) {
        const auto found = attempt->prefetched->documents.find(path);
        if (found != attempt->prefetched->documents.end()) return found->second;
    }
    if (!lastRead || lastRead->first != path) {
        StoredDocument stored = store.GetDocument(path.collection, path.id);
        lastRead.emplace(path, Document{path.id, std::move(stored.fields), stored.version});
    }
    return lastRead->second;
}

std::vector<Document> Documents::Scan(const QString& collection, const IndexEntry& after, const QString& lastKey,
                                      int limit) {
    std::vector<DocumentPath> paths;
    for (const QString& id : store.ScanIndex(after, lastKey, limit)) {
        const DocumentPath path{collection, id};
        if (meter && !paths.empty() && !meter->Affords(path)) break;
        if (meter) meter->BringUp(path);
        // All are paid for first, so that those that are to be prefetched are known at once.
        if (meter) meter->Pay(path);
        paths.push_back(path);
    }
    if (meter) meter->Defer(paths);
    std::vector<Document> found;
    for (const DocumentPath& path : paths) found.push_back(Get(path));
    return found;
}

std::vector<QString> Documents::ScanIds(const IndexEntry& after, const QString& lastKey, int limit) {
    return store.ScanIndex(after, lastKey, limit);
}

void Documents::Put(const DocumentPath& path, const Value& fields) { Put(path, fields, Load(path)); }

void Documents::Put(const DocumentPath& path, const Value& fields, const Document& before) {
    lastRead.reset();
    if (meter) meter->kept.erase(path);
    Outdate(path);
    // Not the writing change's own, which may be given up while the others of the group commit.
    if (uncommitted.empty()) commits.OnGroupEnd([this] { uncommitted.clear(); });
    uncommitted.insert(path);
    commits.OnRollback([this, path] {
        lastRead.reset();
        Outdate(path);
    });
    commits.Writing().PutDocument(path.collection, path.id, {fields, before.version + 1});
    Reindex(path, before.fields, fields);
    commits.OnCommit([this, path, fields] {
        listeners.Publish(Topic(path), fields);
        for (const Observer& observer : observers) observer(path, fields);
    });
}

void Documents::Prefetch(const PrefetchedPtr& into, const std::vector<DocumentPath>& paths, Worker& worker,
                         std::function<void()> ready) {
    auto read = std::make_shared<std::vector<std::pair<QString, QString>>>();
    for (const DocumentPath& path : paths) {
        // What the open commit has written may yet be undone, and what it has not committed is not to be read beside
        // it; so that is loaded on the event loop.
        if (uncommitted.contains(path)) {
            into->stale.insert(path);
        } else {
            read->emplace_back(path.collection, path.id);
        }
    }
    std::erase_if(prefetches, [](const std::weak_ptr<Prefetched>& prefetch) { return prefetch.expired(); });
    prefetches.push_back(into);
    auto decoded = std::make_shared<std::vector<std::pair<DocumentPath, Document>>>();
    worker.Run(
        [committed = store.Committed(), read, decoded] {
            // What cannot be read or decoded is left for loading on the event loop, which reports it.
            std::vector<EncodedDocument> encoded;
            try {
                encoded = committed->Read(*read);
            } catch (const StoreError&) {
                return;
            }
            for (std::size_t index = 0; index < encoded.size(); ++index) {
                const auto& [collection, id] = (*read)[index];
                try {
                    StoredDocument stored = Decoded(encoded[index]);
                    decoded->emplace_back(DocumentPath{collection, id},
                                          Document{id, std::move(stored.fields), stored.version});
                } catch (const StoreError&) {
                }
            }
        },
        [into, read, decoded, ready = std::move(ready)] {
            for (auto& [path, document] : *decoded) {
                if (!into->stale.contains(path)) into->documents.insert_or_assign(path, std::move(document));
            }
            // Were those that the worker could not read deferred again, the request would wait for them for ever.
            for (const auto& [collection, id] : *read) {
                const DocumentPath path{collection, id};
                if (!into->documents.contains(path)) into->stale.insert(path);
            }
            ready();
        });
}

void Documents::Outdate(const DocumentPath& path) {
    for (const std::weak_ptr<Prefetched>& held : prefetches) {
        if (const PrefetchedPtr prefetch = held.lock()) {
            prefetch->documents.erase(path);
            prefetch->stale.insert(path);
        }
    }
}

void Documents::Reindex(const DocumentPath& path, const Value& before, const Value& after) {
    const std::set<IndexEntry> old = IndexEntriesOf(path, before, title);
    const std::set<IndexEntry> fresh = IndexEntriesOf(path, after, title);
    for (const IndexEntry& entry : old) {
        if (!fresh.contains(entry)) commits.Writing().RemoveFromIndex(entry);
    }
    for (const IndexEntry& entry : fresh) {
        if (!old.contains(entry)) commits.Writing().AddToIndex(entry);
    }
}

}  // namespace tavlo::server
