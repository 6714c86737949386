/*
 * Each override makes the same call on one owned store, hands back its result and adds no checks
 * or locking. The class keeps nothing but that store, so the open transaction and its savepoints
 * live there alone. A subclass overrides a call to fail or alter it, and goes on through the
 * ForwardingStore version of the same method. A wrapper is itself a Store, so wrappers can be
 * stacked, as when a test's disk wraps a FaultyStore.
 */
#pragma once

#include <memory>

#include "server/store/store.h"

namespace tavlo::server {

// Passes every call on to the store that it holds, so that a test's store states only what it does differently.
class ForwardingStore : public Store {
public:
    // Takes ownership of the store, which must not be null, since the methods use it unchecked.
    // The parameter hides the member of the same name, so the move empties the parameter.
    explicit ForwardingStore(std::unique_ptr<Store> inner) : inner(std::move(inner)) {}

    // Where an override throws decides what a failed commit leaves behind: before this call the
    // inner store has not been asked to commit, after it the commit is done.
    void Commit() override { inner->Commit(); }
    // An override must be noexcept too, and an exception that left the inner rollback would end
    // the process.
    void Rollback() noexcept override { inner->Rollback(); }
    void Savepoint() override { inner->Savepoint(); }
    void ReleaseSavepoint() override { inner->ReleaseSavepoint(); }
    void RollbackToSavepoint() override { inner->RollbackToSavepoint(); }

    EncodedDocument GetEncodedDocument(const QString& collection, const QString& id) override {
        return inner->GetEncodedDocument(collection, id);
    }
    std::shared_ptr<CommittedDocuments> Committed() override { return inner->Committed(); }
    std::int64_t DocumentSize(const QString& collection, const QString& id) override {
        return inner->DocumentSize(collection, id);
    }
    std::vector<std::int64_t> DocumentSizes(const QString& collection, const QStringList& ids) override {
        return inner->DocumentSizes(collection, ids);
    }
    // An override that passes the document on must name ForwardingStore::PutDocument in full, as
    // the plain name would call the override again without end.
    void PutDocument(const QString& collection, const QString& id, const StoredDocument& document) override {
        inner->PutDocument(collection, id, document);
    }
    void AddToIndex(const IndexEntry& entry) override { inner->AddToIndex(entry); }
    void RemoveFromIndex(const IndexEntry& entry) override { inner->RemoveFromIndex(entry); }
    std::vector<QString> ScanIndex(const IndexEntry& after, const QString& lastKey, int limit) override {
        return inner->ScanIndex(after, lastKey, limit);
    }
    std::vector<IndexEntry> ListIndex(const IndexEntry& after, int limit) override {
        return inner->ListIndex(after, limit);
    }
    std::int64_t Version() override { return inner->Version(); }
    void MarkCurrent() override { inner->MarkCurrent(); }

    std::int64_t LastSequence(const QString& userId, const QString& origin) override {
        return inner->LastSequence(userId, origin);
    }
    void PutSequence(const QString& userId, const QString& origin, std::int64_t sequence) override {
        inner->PutSequence(userId, origin, sequence);
    }

    std::vector<StoredNode> LoadNodes() override { return inner->LoadNodes(); }
    void PutNode(const StoredNode& node) override { inner->PutNode(node); }

    std::optional<Account> FindAccount(const QString& id) override { return inner->FindAccount(id); }
    std::optional<Account> FindAccountByEmail(const QString& email) override {
        return inner->FindAccountByEmail(email);
    }
    bool AnyAccountStartsWith(const QString& prefix) override { return inner->AnyAccountStartsWith(prefix); }
    void PutAccount(const Account& account) override { inner->PutAccount(account); }

    std::optional<QString> UserOfToken(const QByteArray& tokenHash) override { return inner->UserOfToken(tokenHash); }
    void AddToken(const QByteArray& tokenHash, const QString& userId) override { inner->AddToken(tokenHash, userId); }
    std::optional<ResetTicket> FindResetTicket(const QByteArray& tokenHash) override {
        return inner->FindResetTicket(tokenHash);
    }
    void PutResetTicket(const QByteArray& tokenHash, const ResetTicket& ticket) override {
        inner->PutResetTicket(tokenHash, ticket);
    }
    std::optional<QString> UserOfDevice(const QByteArray& proofHash) override { return inner->UserOfDevice(proofHash); }
    void AddDevice(const QByteArray& proofHash, const QString& userId) override { inner->AddDevice(proofHash, userId); }
    void RevokeSecrets(const QString& userId) override { inner->RevokeSecrets(userId); }

    void QueueCommand(const Value& command) override { inner->QueueCommand(command); }
    bool HasCommands() override { return inner->HasCommands(); }
    std::vector<Value> TakeCommands() override { return inner->TakeCommands(); }

protected:
    // Lets a subclass reach the held store without passing through its own overrides, as
    // FaultyStore does to read the fields about to be replaced. The reference is good only while
    // the wrapper lives.
    Store& Inner() { return *inner; }

private:
    // Destroyed after the subclass's own part, so a stack of wrappers comes down from the outside
    // in.
    std::unique_ptr<Store> inner;
};

}  // namespace tavlo::server
