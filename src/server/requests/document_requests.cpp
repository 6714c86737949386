#include "server/requests/document_requests.h"

#include <optional>
#include <set>

#include "server/base/names.h"
#include "server/base/values.h"
#include "server/documents/documents.h"
#include "server/documents/indexes.h"
#include "server/documents/leaderboards.h"
#include "server/matches/match_rosters.h"
#include "server/rights/document_rights.h"
#include "server/rights/profile_facts.h"
#include "server/rights/user_rights.h"
#include "server/store/group_commit.h"

namespace tavlo::server {
namespace {

// Sorts after whatever may follow a prefix.
const QString lastLetter = QString::fromUcs4(U"\U0010FFFF", 1);

std::size_t TransformItems(const Value& written) {
    if (written.IsPlaceholder()) return ItemsOf(written.AsPlaceholder().operand).size();
    // Only a container or a placeholder can hold one, and lists of many numbers are common.
    const auto inner = [](const Value& value) {
        return value.IsList() || value.IsMap() || value.IsPlaceholder() ? TransformItems(value) : 0;
    };
    std::size_t items = 0;
    for (const Value& item : ItemsOf(written)) items += inner(item);
    for (const auto& [key, field] : EntriesOf(written)) items += inner(field);
    return items;
}

// A batch is applied in one go, while everybody else waits.
void CheckForm(const wire::Commit& batch) {
    bool modest = batch.writes.size() <= limits::writesPerBatch &&
                  batch.preconditions.size() <= limits::preconditions && batch.origin.size() <= maxKeyLength;
    std::map<DocumentPath, int> appearances;
    for (const DocumentWrite& write : batch.writes) {
        CheckDocumentPath(write.path);
        modest = modest && ++appearances[write.path] <= limits::writesPerDocument &&
                 TransformItems(write.fields) <= limits::transformItemsPerWrite;
    }
    if (!modest) throw Refusal(ErrorCode::BadRequest, "The batch is too large");
}

// The leaderboards are the server's own work, which every reader shares; what they cost a reader is the size of the
// answer.
bool IsComputed(const DocumentPath& path) { return path.collection == collections::leaderboards; }

}  // namespace

Document DocumentRequests::Get(const QString& userId, const DocumentPath& path, const Bill& bill) {
    std::optional<Documents::Meter> meter;
    if (!IsComputed(path)) meter.emplace(documents, bill).BringUp(path);
    return Visible(userId, path);
}

Listeners::Subscription DocumentRequests::Watch(const QString& userId, const DocumentPath& path, const Bill& bill) {
    std::optional<Documents::Meter> meter;
    if (!IsComputed(path)) meter.emplace(documents, bill).BringUp(path);
    const Value fields = Load(path).fields;
    // The view is asked again at every delivery, when nobody pays for looking at the listener's profile, so it keeps
    // what it needs of it from now on. A listen to his own profile, which is loaded anyway, keeps it for his others.
    const bool own = path.collection == collections::users && path.id == userId;
    const ProfileFacts::Fact administrator =
        own || AsksAdministrator(userId, path) ? facts.Administrator(userId) : nullptr;
    const auto view = [userId, path, administrator](const Value& shown) {
        return VisibleFields(Reader{userId, administrator && *administrator}, path, shown);
    };
    return {Documents::Topic(path), view, fields};
}

ValueList DocumentRequests::Query(const QString& userId, const DocumentQuery& query, const Bill& bill) {
    Documents::Meter meter(documents, bill);
    if (!query.after.isEmpty()) meter.BringUp({query.collection, query.after});
    const Caller caller{userId, world};
    CheckQuery(caller, query);
    ValueList found;
    for (Document& document : Find(query)) {
        document.fields = VisibleFields(caller, {query.collection, document.id}, document.fields);
        found.push_back(ToValue(document));
    }
    return found;
}

void DocumentRequests::Commit(const QString& userId, const wire::Commit& batch, const Bill& bill) {
    const bool numbered = !batch.origin.isEmpty();
    if (numbered && batch.sequence <= store.LastSequence(userId, batch.origin)) return;
    CheckForm(batch);

    // Nothing is stored until every write has passed, so rights see the state before the batch.
    std::map<DocumentPath, Value> results;
    // A player is rated for a match once: twice in one batch would pass as once.
    std::set<QString> rated;
    {
        // Each write goes through the whole document that it names, so each pays for it, refused or not.
        Documents::Meter meter(documents, bill);
        std::vector<DocumentPath> named;
        for (const DocumentWrite& write : batch.writes) named.push_back(write.path);
        for (const auto& [path, version] : batch.preconditions) named.push_back(path);
        meter.Prepay(named);
        CheckPreconditions(userId, batch);

        const Caller caller{userId, world};
        const auto result = [&](const DocumentPath& path) -> Value& {
            const auto found = results.find(path);
            return found != results.end() ? found->second
                                          : results.emplace(path, documents.Get(path).fields).first->second;
        };
        for (const DocumentWrite& write : batch.writes) {
            Value& fields = result(write.path);
            fields = ApplyPermitted(caller, fields, write);
            CheckSize(fields, limits::documentBytes);
            if (RatesPlayer(caller, write)) Require(rated.insert(write.path.id).second, "One rating for each match");
            if (const auto used = RequestsUsedUp(caller, write)) {
                Value& own = result(used->path);
                own = ApplyWrite(own, *used, world.Now());
            }
        }
    }

    // Each document is stored whole, however little of it the batch changed.
    std::size_t stored = 0;
    for (const auto& [path, fields] : results) stored += StoredSize(fields);
    bill(StoringCost(stored));
    for (const auto& [path, fields] : results) documents.Put(path, fields);
    for (const QString& targetId : rated) rosters.SpendRating(userId, targetId);
    if (numbered) commits.Writing().PutSequence(userId, batch.origin, batch.sequence);
}

Document DocumentRequests::Visible(const QString& userId, const DocumentPath& path) {
    Document document = Load(path);
    document.fields = VisibleFields({userId, world}, path, document.fields);
    return document;
}

Document DocumentRequests::Load(const DocumentPath& path) {
    CheckDocumentPath(path);
    if (path.collection != collections::leaderboards) return documents.Get(path);
    const Value boards = leaderboards.Read(path.id);
    return {path.id, boards, boards.IsNull() ? 0 : 1};
}

std::vector<Document> DocumentRequests::Find(const DocumentQuery& query) {
    IndexEntry after = StartOf(query.collection, query.field, query.value);
    if (!query.after.isEmpty()) {
        const Document last = Load({query.collection, query.after});
        if (!last.Exists()) throw Refusal(ErrorCode::NotFound, "The previous page's last document is gone");
        if (query.match == DocumentQuery::Match::Prefix)
            after.key = std::max(after.key, TextOf(last.fields[query.field]));
        after.rank = query.collection == collections::histories ? HistoryRank(last.fields) : 0;
        after.id = last.id;
    }
    const QString lastKey = query.match == DocumentQuery::Match::Prefix ? query.value + lastLetter : query.value;
    const int limit = query.limit > 0 ? std::min(query.limit, limits::documentsPerQuery) : limits::documentsPerQuery;

    std::vector<Document> found = documents.Scan(query.collection, after, lastKey, limit + !query.except.isEmpty());
    std::erase_if(found, [&](const Document& document) { return document.id == query.except; });
    if (std::ssize(found) > limit) found.pop_back();
    return found;
}

void DocumentRequests::CheckPreconditions(const QString& userId, const wire::Commit& batch) {
    for (const auto& [path, version] : batch.preconditions) {
        if (Visible(userId, path).version != version) throw Refusal(ErrorCode::Conflict, "A document has changed");
    }
}

}  // namespace tavlo::server
