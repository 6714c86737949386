/*
 * Turns calls on documents into wire requests and decodes the answers. Set, Merge, Update and
 * Delete each build a batch of one write for Commit, while listening to or updating the own
 * document goes to OwnDocument instead. A transaction passes through Attempt, which reads its
 * documents, and Conclude, which runs the caller's body on them and commits its batch with the
 * versions that were read. A conflict leads back to Attempt, so the body sees fresh documents.
 */
#include "platform/cloud/documents.h"

#include <QUuid>

#include "platform/cloud/connection.h"
#include "platform/cloud/own_document.h"
#include "platform/cloud/subscriptions.h"

namespace tavlo {
namespace {

using Kind = DocumentWrite::Kind;

constexpr int transactionAttempts = 10;

// One item that throws DecodeError fails the whole list.
std::vector<Document> ToDocuments(const Value& list) {
    std::vector<Document> documents;
    for (const Value& item : list.AsList()) documents.push_back(ToDocument(item));
    return documents;
}

template <typename Result>
Callback<Value> Decoding(const QObject* owner, Result (*decode)(const Value&), Callback<Result> answer) {
    // The error is taken by value, so that a failure to decode can take its place. The caller then
    // gets a default-made result.
    return {owner, [decode, answer](Error error, const Value& value) {
                Result result;
                try {
                    if (!error) result = decode(value);
                } catch (const DecodeError& failure) {
                    error = {ErrorCode::BadRequest, failure.what()};
                }
                // Kept outside the try, so that a DecodeError from the caller's own code is not
                // taken for a bad answer and reported to it a second time.
                answer(error, result);
            }};
}

// A refusal thrown by the body reaches the caller with its own error, and any other standard
// exception becomes a BadRequest. The batch may be half filled by then, and Conclude discards it.
Error RunBody(const Documents::TransactionBody& body, const std::vector<Document>& read, Batch& batch) {
    try {
        body(read, batch);
        return {};
    } catch (const Refusal& refusal) {
        return refusal.error;
    } catch (const std::exception& failure) {
        return {ErrorCode::BadRequest, failure.what()};
    }
}

}  // namespace

Batch& Batch::Set(const DocumentPath& path, ValueMap fields) {
    writes.push_back({Kind::Set, path, std::move(fields)});
    return *this;
}

Batch& Batch::Merge(const DocumentPath& path, ValueMap fields) {
    writes.push_back({Kind::Merge, path, std::move(fields)});
    return *this;
}

Batch& Batch::Update(const DocumentPath& path, ValueMap fields) {
    writes.push_back({Kind::Update, path, std::move(fields)});
    return *this;
}

Batch& Batch::Delete(const DocumentPath& path) {
    writes.push_back({Kind::Delete, path});
    return *this;
}

// Shared by the callbacks of successive attempts, which keep it alive until the last of them is
// gone.
struct Documents::Transaction {
    std::vector<DocumentPath> reads;
    QPointer<const QObject> owner;
    TransactionBody body;
    Done done;
    int attemptsLeft = transactionAttempts;
};

Documents::Documents(Connection& connection, Subscriptions& subscriptions, OwnDocument& own)
    : connection(connection), subscriptions(subscriptions), own(own) {}

void Documents::Get(const DocumentPath& path, Callback<Document> answer) {
    connection.Request(wire::GetDocument{path}, Decoding(this, ToDocument, std::move(answer)));
}

void Documents::GetAll(const std::vector<DocumentPath>& paths, Callback<std::vector<Document>> answer) {
    if (paths.empty()) {
        // A ping gives the empty answer the timing, and the failures, of any other.
        return connection.Request(wire::Ping{}, Done(this, [answer](const Error& error) { answer(error, {}); }));
    }
    struct Gathered {
        std::vector<Document> documents;
        std::size_t missing;
        Error error;
    };
    // The replies share this record. Each fills the place of its own path, so the result follows
    // the order of the paths, whatever order the replies come in.
    const auto all = std::make_shared<Gathered>(std::vector<Document>(paths.size()), paths.size(), Error());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto gather = [all, i, answer](const Error& error, const Document& document) {
            all->documents[i] = document;
            if (!all->error) all->error = error;
            // The answer waits for the last reply even after an error, so that it runs once. With
            // three paths of which the second fails, missing goes from 3 to 0, and the caller gets
            // that error and no documents.
            if (--all->missing == 0) answer(all->error, all->error ? std::vector<Document>() : all->documents);
        };
        Get(paths[i], {this, gather});
    }
}

void Documents::Query(const DocumentQuery& query, Callback<std::vector<Document>> answer) {
    connection.Request(wire::QueryDocuments{query}, Decoding(this, ToDocuments, std::move(answer)));
}

Listener Documents::Listen(const DocumentPath& path, Watcher::Handler handler, Done refused) {
    if (own.Is(path)) return own.Listen(std::move(handler));
    return subscriptions.Listen(wire::ListenToDocument{path}, std::move(handler), std::move(refused));
}

void Documents::Set(const DocumentPath& path, ValueMap fields, Done done) {
    Commit(Batch().Set(path, std::move(fields)), std::move(done));
}

void Documents::Merge(const DocumentPath& path, ValueMap fields, Done done) {
    Commit(Batch().Merge(path, std::move(fields)), std::move(done));
}

void Documents::Update(const DocumentPath& path, ValueMap fields, Done done) {
    if (own.Is(path)) return own.Update(fields, std::move(done));
    Commit(Batch().Update(path, std::move(fields)), std::move(done));
}

void Documents::Delete(const DocumentPath& path, Done done) { Commit(Batch().Delete(path), std::move(done)); }

QString Documents::Add(const QString& collection, ValueMap fields, Done done) {
    // Made here, as 32 hex digits without dashes, so that the caller has the id before the server
    // answers. A returned id does not mean that the write succeeded; only done tells that.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    Set({collection, id}, std::move(fields), std::move(done));
    return id;
}

void Documents::Commit(Batch batch, Done done) {
    connection.Request(wire::Commit{std::move(batch.writes)}, std::move(done));
}

// The body can run up to ten times, so it should put its effects into the batch and start afresh
// on each run.
void Documents::RunTransaction(std::vector<DocumentPath> reads, const QObject* owner, TransactionBody body,
                               Done::Function done) {
    Attempt(std::make_shared<Transaction>(std::move(reads), owner, std::move(body), Done(owner, std::move(done))));
}

void Documents::Attempt(const std::shared_ptr<Transaction>& transaction) {
    const auto onRead = [this, transaction](const Error& error, const std::vector<Document>& read) {
        error ? transaction->done(error) : Conclude(transaction, read);
    };
    // If the owner goes away during the read, the transaction ends here without running the body.
    GetAll(transaction->reads, {transaction->owner, onRead});
}

void Documents::Conclude(const std::shared_ptr<Transaction>& transaction, const std::vector<Document>& read) {
    Batch batch;
    const Error failure = RunBody(transaction->body, read, batch);
    // A body that writes nothing succeeds without a commit.
    if (failure || batch.writes.empty()) return transaction->done(failure);

    wire::Commit commit{std::move(batch.writes)};
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Each document that was read is sent with its version, whether or not the batch writes to
        // it. Pairing by index relies on GetAll keeping the order of the reads.
        commit.preconditions.push_back({transaction->reads[i], read[i].version});
    }
    const auto onCommitted = [this, transaction](const Error& error) {
        // Only a conflict is tried again. The count starts at 10 and the tenth conflict brings it
        // to 0, so that one is reported to the caller.
        const bool again = error.code == ErrorCode::Conflict && --transaction->attemptsLeft > 0;
        again ? Attempt(transaction) : transaction->done(error);
    };
    connection.Request(std::move(commit), Done(this, onCommitted));
}

}  // namespace tavlo
