#pragma once

#include <QObject>

#include <vector>

#include "platform/cloud/callback.h"
#include "platform/cloud/listener.h"
#include "platform/wire/document.h"

namespace tavlo {

class Connection;
class OwnDocument;
class Subscriptions;

// Writes that are committed together or not at all. A document may appear more than once.
struct Batch {
    Batch& Set(const DocumentPath& path, ValueMap fields);
    Batch& Merge(const DocumentPath& path, ValueMap fields);
    Batch& Update(const DocumentPath& path, ValueMap fields);
    Batch& Delete(const DocumentPath& path);

    std::vector<DocumentWrite> writes;
};

// The document database. A write's callback runs once it is committed, after this client's listeners have seen it.
class Documents : public QObject {
public:
    // Fills the batch from the documents that were read, in the order asked for. Throwing calls the transaction off.
    using TransactionBody = std::function<void(const std::vector<Document>& read, Batch& batch)>;

    Documents(Connection& connection, Subscriptions& subscriptions, OwnDocument& own);

    // A missing document is no error: see Document::Exists.
    void Get(const DocumentPath& path, Callback<Document> answer);
    // In the order of the paths; fails as a whole when one read does.
    void GetAll(const std::vector<DocumentPath>& paths, Callback<std::vector<Document>> answer);
    void Query(const DocumentQuery& query, Callback<std::vector<Document>> answer);
    // The handler gets the fields, or null while the document is missing. The own "Users" document comes from disk
    // first.
    Listener Listen(const DocumentPath& path, Watcher::Handler handler, Done refused = {});

    void Set(const DocumentPath& path, ValueMap fields, Done done = {});
    void Merge(const DocumentPath& path, ValueMap fields, Done done = {});
    // The keys are dotted paths; a missing document is ErrorCode::NotFound. Offline, an update of the own "Users"
    // document succeeds once it is on disk, shows in its listener, and reaches the server later, once.
    void Update(const DocumentPath& path, ValueMap fields, Done done = {});
    void Delete(const DocumentPath& path, Done done = {});
    // Sets a document under a new id, which it returns.
    QString Add(const QString& collection, ValueMap fields, Done done = {});
    void Commit(Batch batch, Done done = {});

    // Reads, runs the body and commits its batch; starts over when one of the documents changed meanwhile.
    // It is abandoned, like its callback, when the owner goes.
    void RunTransaction(std::vector<DocumentPath> reads, const QObject* owner, TransactionBody body,
                        Done::Function done = {});

private:
    struct Transaction;

    void Attempt(const std::shared_ptr<Transaction>& transaction);
    void Conclude(const std::shared_ptr<Transaction>& transaction, const std::vector<Document>& read);

    Connection& connection;
    Subscriptions& subscriptions;
    OwnDocument& own;
};

}  // namespace tavlo
