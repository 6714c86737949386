#include "server/documents/documents.h"

#include <utility>

#include "server/documents/indexes.h"
#include "server/sessions/listeners.h"
#include "server/store/group_commit.h"
#include "server/store/store.h"

namespace tavlo::server {

Documents::Meter::Meter(Documents& documents, Bill bill)
    : documents(documents), bill(std::move(bill)), outer(std::exchange(documents.meter, this)) {}

Documents::Meter::~Meter() { documents.meter = outer; }

void Documents::Meter::Prepay(const std::vector<DocumentPath>& paths) {
    std::int64_t cost = 0;
    for (const DocumentPath& path : paths) {
        cost += limits::readCost + ReadingCost(documents.store.DocumentSize(path.collection, path.id));
    }
    bill(cost);
    paid.insert(paths.begin(), paths.end());
}

Document Documents::Meter::Get(const DocumentPath& path) {
    if (const auto found = kept.find(path); found != kept.end()) return found->second;
    if (!paid.contains(path)) bill(ReadingCost(documents.store.DocumentSize(path.collection, path.id)));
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
    for (const QString& id : store.ScanIndex(after, lastKey, limit)) found.push_back(Get({collection, id}));
    return found;
}

void Documents::Put(const DocumentPath& path, const Value& fields) {
    const Document before = Load(path);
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
