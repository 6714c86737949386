#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/wire/document.h"

namespace tavlo::server {

class GroupCommit;
class Listeners;
class Store;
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
    // In the order of the index, from behind `after` to the end of `lastKey`.
    std::vector<Document> Scan(const QString& collection, const IndexEntry& after, const QString& lastKey, int limit);
    // Null deletes. For use inside a change of the GroupCommit.
    void Put(const DocumentPath& path, const Value& fields);

    // Hears of each change once it is committed.
    void Observe(Observer observer) { observers.push_back(std::move(observer)); }

private:
    void Reindex(const DocumentPath& path, const Value& before, const Value& after);

    const Title& title;
    Store& store;
    GroupCommit& commits;
    Listeners& listeners;
    std::vector<Observer> observers;
    // Rights ask for the same document many times in a row.
    std::optional<std::pair<DocumentPath, Document>> lastRead;
};

}  // namespace tavlo::server
