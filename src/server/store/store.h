#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <compare>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "platform/base/value.h"

namespace tavlo::server {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The disk turned a write down, as a full one does. A commit that ends so has not written its last part, which is what
// marks it committed, so the store can say that nothing of the group is on disk; any other failure of a commit, such
// as that of its sync, leaves that unknown.
class DiskRefused : public StoreError {
public:
    using StoreError::StoreError;
};

struct Account {
    QString id;
    QString email;  // In lower case; empty while the account is anonymous.
    QByteArray passwordHash;
    Instant createdAt;
};

struct ResetTicket {
    QString userId;
    Instant expiresAt;
};

// A missing document has null fields and version 0.
struct StoredDocument {
    Value fields;
    std::int64_t version = 0;
};

// A document as the store holds it. Decoding it takes far longer than reading it when it holds many small values, and
// may be done on any thread.
struct EncodedDocument {
    QByteArray fields;  // Empty for a missing document.
    std::int64_t version = 0;
};

// Throws StoreError for a damaged one.
StoredDocument Decoded(const EncodedDocument& encoded);

// Reads documents as the last commit left them, on any thread, while the store goes on writing on its own.
class CommittedDocuments {
public:
    virtual ~CommittedDocuments() = default;

    // Each by collection and id, all as one commit left them. Throws StoreError.
    virtual std::vector<EncodedDocument> Read(const std::vector<std::pair<QString, QString>>& paths) = 0;
};

// One child of a top-level realtime node.
struct StoredNode {
    QString root;
    QString key;
    Value value;
};

// A document's place in an index, which is ordered by key, then rank, then id.
struct IndexEntry {
    QString index;
    QString key;
    std::int64_t rank = 0;
    QString id;

    auto operator<=>(const IndexEntry& other) const {
        return std::tie(index, key, rank, id) <=> std::tie(other.index, other.key, other.rank, other.id);
    }
    bool operator==(const IndexEntry&) const = default;
};

// The version of what a store holds. 1: the first. 2: the confusable skeleton of each claimed handle is indexed, which
// only the server can compute, so it brings an older file up to date as it starts. 3: the skeleton reads the
// presentation forms of Arabic letters with hamza and of teh marbuta as their letters, and alef wasla as alef. 4: each
// document's weight, its StoredSize, is kept beside it; the server weighs an older file's documents as it opens it.
// 5: the proofs of the devices that have signed in to each account are kept; an older file starts without any.
inline constexpr std::int64_t storeVersion = 5;

// Everything that outlives the process. Writes gather in one transaction, which reads see, until Commit or Rollback.
// Any call may throw StoreError.
class Store {
public:
    virtual ~Store() = default;

    virtual void Commit() = 0;
    virtual void Rollback() noexcept = 0;
    // A savepoint within the transaction, which it begins where none is open. Savepoints nest; Commit and Rollback end
    // those still open with the transaction.
    virtual void Savepoint() = 0;
    // Ends the last savepoint, keeping its writes in the transaction.
    virtual void ReleaseSavepoint() = 0;
    // Undoes the writes made since the last savepoint, and ends it.
    virtual void RollbackToSavepoint() = 0;

    StoredDocument GetDocument(const QString& collection, const QString& id) {
        return Decoded(GetEncodedDocument(collection, id));
    }
    virtual EncodedDocument GetEncodedDocument(const QString& collection, const QString& id) = 0;
    // It may outlive the store.
    virtual std::shared_ptr<CommittedDocuments> Committed() = 0;
    // The document's weight, its StoredSize, found without reading it: 0 for a missing one.
    virtual std::int64_t DocumentSize(const QString& collection, const QString& id) = 0;
    // The same for many of one collection at once, in their order.
    virtual std::vector<std::int64_t> DocumentSizes(const QString& collection, const QStringList& ids) = 0;
    // Null fields delete the document.
    virtual void PutDocument(const QString& collection, const QString& id, const StoredDocument& document) = 0;
    virtual void AddToIndex(const IndexEntry& entry) = 0;
    virtual void RemoveFromIndex(const IndexEntry& entry) = 0;
    // The ids of the entries that come after `after` in its index, up to and including those of `lastKey`.
    virtual std::vector<QString> ScanIndex(const IndexEntry& after, const QString& lastKey, int limit) = 0;
    // The entries themselves that come after `after` in its index.
    virtual std::vector<IndexEntry> ListIndex(const IndexEntry& after, int limit) = 0;

    // What the file holds is of this version; see storeVersion. MarkCurrent records, with the next commit, that it is
    // of storeVersion.
    virtual std::int64_t Version() = 0;
    virtual void MarkCurrent() = 0;

    // The highest sequence number committed for one of a user's queues of writes; 0 for none.
    virtual std::int64_t LastSequence(const QString& userId, const QString& origin) = 0;
    virtual void PutSequence(const QString& userId, const QString& origin, std::int64_t sequence) = 0;

    virtual std::vector<StoredNode> LoadNodes() = 0;
    // A null value deletes the node.
    virtual void PutNode(const StoredNode& node) = 0;

    virtual std::optional<Account> FindAccount(const QString& id) = 0;
    virtual std::optional<Account> FindAccountByEmail(const QString& email) = 0;
    virtual bool AnyAccountStartsWith(const QString& prefix) = 0;
    virtual void PutAccount(const Account& account) = 0;

    virtual std::optional<QString> UserOfToken(const QByteArray& tokenHash) = 0;
    virtual void AddToken(const QByteArray& tokenHash, const QString& userId) = 0;
    virtual std::optional<ResetTicket> FindResetTicket(const QByteArray& tokenHash) = 0;
    // Replaces the user's earlier ticket.
    virtual void PutResetTicket(const QByteArray& tokenHash, const ResetTicket& ticket) = 0;
    // A device's proof that it has signed in to an account, kept by its hash.
    virtual std::optional<QString> UserOfDevice(const QByteArray& proofHash) = 0;
    virtual void AddDevice(const QByteArray& proofHash, const QString& userId) = 0;
    // Forgets the user's tokens, device proofs and reset ticket.
    virtual void RevokeSecrets(const QString& userId) = 0;

    // The operator's commands wait here for the server.
    virtual void QueueCommand(const Value& command) = 0;
    virtual bool HasCommands() = 0;
    virtual std::vector<Value> TakeCommands() = 0;
};

}  // namespace tavlo::server
