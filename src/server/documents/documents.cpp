#include "server/documents/documents.h"

#include <algorithm>
#include <utility>

#include "platform/wire/error.h"
#include "server/documents/indexes.h"
#include "server/sessions/listeners.h"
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
    std::int64_t cost = 0;
    std::int64_t fresh = 0;
    for (const DocumentPath& path : paths) {
        const std::int64_t size = SizeOf(path);
        cost += limits::readCost + ReadingCost(size);
        if (paid.insert(path).second) fresh += size;
    }
    bill(cost);
    GoThrough(fresh);
}

void Documents::Meter::PrepayUnbounded(const std::vector<DocumentPath>& paths) {
    std::int64_t cost = 0;
    for (const DocumentPath& path : paths) cost += limits::readCost + ReadingCost(SizeOf(path));
    bill(cost);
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

std::int64_t Documents::Meter::SizeOf(const DocumentPath& path) {
    const auto [place, fresh] = sizes.try_emplace(path, 0);
    if (fresh) place->second = documents.store.DocumentSize(path.collection, path.id);
    return place->second;
}

Document Documents::Meter::Get(const DocumentPath& path) {
    if (const auto found = kept.find(path); found != kept.end()) return found->second;
    if (!paid.contains(path)) {
        // One that the rights look at costs something even where it is small or not there at all, since they may look
        // at many, such as a join at the joiner's conversation with each member of a room.
        const std::int64_t least = broughtUp.contains(path) ? 0 : limits::readCost;
        const std::int64_t size = SizeOf(path);
        bill(std::max(least, ReadingCost(size)));
        paid.insert(path);
        GoThrough(size);
    }
    return kept.emplace(path, documents.Load(path)).first->second;
}

Document Documents::Get(const DocumentPath& path) { return meter ? meter->Get(path) : Load(path); }

bool Documents::Exists(const DocumentPath& path) { return store.DocumentSize(path.collection, path.id) > 0; }

Document Documents::Load(const DocumentPath& path) {
    if (!lastRead || lastRead->first != path) {
        StoredDocument stored = store.GetDocument(path.collection, path.id);
        lastRead.emplace(path, Document{path.id, std::move(stored.fields), stored.version});
    }
    return lastRead->second;
}

std::vector<Document> Documents::Scan(const QString& collection, const IndexEntry& after, const QString& lastKey,
                                      int limit) {
    std::vector<Document> found;
    for (const QString& id : store.ScanIndex(after, lastKey, limit)) {
        if (meter && !found.empty() && !meter->Affords({collection, id})) break;
        if (meter) meter->BringUp({collection, id});
        found.push_back(Get({collection, id}));
    }
    return found;
}

std::vector<QString> Documents::ScanIds(const IndexEntry& after, const QString& lastKey, int limit) {
    return store.ScanIndex(after, lastKey, limit);
}

void Documents::Put(const DocumentPath& path, const Value& fields) { Put(path, fields, Load(path)); }

void Documents::Put(const DocumentPath& path, const Value& fields, const Document& before) {
    lastRead.reset();
    if (meter) meter->kept.erase(path);
    commits.OnRollback([this] { lastRead.reset(); });
    commits.Writing().PutDocument(path.collection, path.id, {fields, before.version + 1});
    Reindex(path, before.fields, fields);
    commits.OnCommit([this, path, fields] {
        listeners.Publish(Topic(path), fields);
        for (const Observer& observer : observers) observer(path, fields);
    });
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
