#pragma once

#include <functional>
#include <memory>

#include "server/store/store.h"

namespace tavlo {

// A store whose disk turns down the documents that a test names, as a full or failing one would: the whole group of
// writes that holds one is undone, and its writers hear of a storage failure.
class FaultyStore : public server::Store {
public:
    // Asked of every document put, with what the store holds and what would replace it.
    using Refuses =
        std::function<bool(const QString& collection, const QString& id, const Value& before, const Value& after)>;

    FaultyStore(std::unique_ptr<Store> disk, const Refuses& refuses) : disk(std::move(disk)), refuses(refuses) {}

    void Commit() override { disk->Commit(); }
    void Rollback() noexcept override { disk->Rollback(); }

    server::EncodedDocument GetEncodedDocument(const QString& collection, const QString& id) override {
        return disk->GetEncodedDocument(collection, id);
    }
    std::int64_t DocumentSize(const QString& collection, const QString& id) override {
        return disk->DocumentSize(collection, id);
    }
    void PutDocument(const QString& collection, const QString& id, const server::StoredDocument& document) override;
    void AddToIndex(const server::IndexEntry& entry) override { disk->AddToIndex(entry); }
    void RemoveFromIndex(const server::IndexEntry& entry) override { disk->RemoveFromIndex(entry); }
    std::vector<QString> ScanIndex(const server::IndexEntry& after, const QString& lastKey, int limit) override {
        return disk->ScanIndex(after, lastKey, limit);
    }
    std::vector<server::IndexEntry> ListIndex(const server::IndexEntry& after, int limit) override {
        return disk->ListIndex(after, limit);
    }
    std::int64_t Version() override { return disk->Version(); }
    void MarkCurrent() override { disk->MarkCurrent(); }

    std::int64_t LastSequence(const QString& userId, const QString& origin) override {
        return disk->LastSequence(userId, origin);
    }
    void PutSequence(const QString& userId, const QString& origin, std::int64_t sequence) override {
        disk->PutSequence(userId, origin, sequence);
    }

    std::vector<server::StoredNode> LoadNodes() override { return disk->LoadNodes(); }
    void PutNode(const server::StoredNode& node) override { disk->PutNode(node); }

    std::optional<server::Account> FindAccount(const QString& id) override { return disk->FindAccount(id); }
    std::optional<server::Account> FindAccountByEmail(const QString& email) override {
        return disk->FindAccountByEmail(email);
    }
    bool AnyAccountStartsWith(const QString& prefix) override { return disk->AnyAccountStartsWith(prefix); }
    void PutAccount(const server::Account& account) override { disk->PutAccount(account); }

    std::optional<QString> UserOfToken(const QByteArray& tokenHash) override { return disk->UserOfToken(tokenHash); }
    void AddToken(const QByteArray& tokenHash, const QString& userId) override { disk->AddToken(tokenHash, userId); }
    std::optional<server::ResetTicket> FindResetTicket(const QByteArray& tokenHash) override {
        return disk->FindResetTicket(tokenHash);
    }
    void PutResetTicket(const QByteArray& tokenHash, const server::ResetTicket& ticket) override {
        disk->PutResetTicket(tokenHash, ticket);
    }
    void RevokeSecrets(const QString& userId) override { disk->RevokeSecrets(userId); }

    void QueueCommand(const Value& command) override { disk->QueueCommand(command); }
    bool HasCommands() override { return disk->HasCommands(); }
    std::vector<Value> TakeCommands() override { return disk->TakeCommands(); }

private:
    std::unique_ptr<Store> disk;
    const Refuses& refuses;
};

}  // namespace tavlo
