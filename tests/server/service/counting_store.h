#pragma once

#include "server/service/rig.h"
#include "server/store/sqlite_store.h"

namespace tavlo::server {

using Loads = std::map<DocumentPath, int>;

// The store as it is, counting how often each document is loaded from it.
class CountingStore final : public Store {
public:
    CountingStore(std::unique_ptr<Store> store, Loads& loads) : store(std::move(store)), loads(loads) {}

    EncodedDocument GetEncodedDocument(const QString& collection, const QString& id) override {
        ++loads[{collection, id}];
        return store->GetEncodedDocument(collection, id);
    }

    void Commit() override { store->Commit(); }
    void Rollback() noexcept override { store->Rollback(); }
    std::int64_t DocumentSize(const QString& collection, const QString& id) override {
        return store->DocumentSize(collection, id);
    }
    void PutDocument(const QString& collection, const QString& id, const StoredDocument& document) override {
        store->PutDocument(collection, id, document);
    }
    void AddToIndex(const IndexEntry& entry) override { store->AddToIndex(entry); }
    void RemoveFromIndex(const IndexEntry& entry) override { store->RemoveFromIndex(entry); }
    std::vector<QString> ScanIndex(const IndexEntry& after, const QString& lastKey, int limit) override {
        return store->ScanIndex(after, lastKey, limit);
    }
    std::vector<IndexEntry> ListIndex(const IndexEntry& after, int limit) override {
        return store->ListIndex(after, limit);
    }
    std::int64_t Version() override { return store->Version(); }
    void MarkCurrent() override { store->MarkCurrent(); }
    std::int64_t LastSequence(const QString& userId, const QString& origin) override {
        return store->LastSequence(userId, origin);
    }
    void PutSequence(const QString& userId, const QString& origin, std::int64_t sequence) override {
        store->PutSequence(userId, origin, sequence);
    }
    std::vector<StoredNode> LoadNodes() override { return store->LoadNodes(); }
    void PutNode(const StoredNode& node) override { store->PutNode(node); }
    std::optional<Account> FindAccount(const QString& id) override { return store->FindAccount(id); }
    std::optional<Account> FindAccountByEmail(const QString& email) override {
        return store->FindAccountByEmail(email);
    }
    bool AnyAccountStartsWith(const QString& prefix) override { return store->AnyAccountStartsWith(prefix); }
    void PutAccount(const Account& account) override { store->PutAccount(account); }
    std::optional<QString> UserOfToken(const QByteArray& tokenHash) override { return store->UserOfToken(tokenHash); }
    void AddToken(const QByteArray& tokenHash, const QString& userId) override { store->AddToken(tokenHash, userId); }
    std::optional<ResetTicket> FindResetTicket(const QByteArray& tokenHash) override {
        return store->FindResetTicket(tokenHash);
    }
    void PutResetTicket(const QByteArray& tokenHash, const ResetTicket& ticket) override {
        store->PutResetTicket(tokenHash, ticket);
    }
    void RevokeSecrets(const QString& userId) override { store->RevokeSecrets(userId); }
    void QueueCommand(const Value& command) override { store->QueueCommand(command); }
    bool HasCommands() override { return store->HasCommands(); }
    std::vector<Value> TakeCommands() override { return store->TakeCommands(); }

private:
    std::unique_ptr<Store> store;
    Loads& loads;
};

// The service on a store that counts its loads.
class CountingRig : public Rig {
public:
    CountingRig() {
        Stop();
        service = std::make_unique<Service>(clock, worker, options,
                                            std::make_unique<CountingStore>(OpenStore(options), loads));
    }

    // How often the document is loaded while the players do something.
    int LoadsWhile(const DocumentPath& path, const std::function<void()>& something) {
        const int before = loads[path];
        something();
        return loads[path] - before;
    }

    Loads loads;
};

}  // namespace tavlo::server
