#pragma once

#include "server/harness/forwarding_store.h"
#include "server/service/rig.h"
#include "server/store/sqlite_store.h"

namespace tavlo::server {

using Loads = std::map<DocumentPath, int>;

// What the store has committed, counting how often each document is read from it.
class CountedReads final : public CommittedDocuments {
public:
    CountedReads(std::shared_ptr<CommittedDocuments> reads, Loads& loads) : reads(std::move(reads)), loads(loads) {}

    std::vector<EncodedDocument> Read(const std::vector<std::pair<QString, QString>>& paths) override {
        for (const auto& [collection, id] : paths) ++loads[{collection, id}];
        return reads->Read(paths);
    }

private:
    std::shared_ptr<CommittedDocuments> reads;
    Loads& loads;
};

// The store as it is, counting how often each document is loaded from it.
class CountingStore final : public ForwardingStore {
public:
    CountingStore(std::unique_ptr<Store> store, Loads& loads) : ForwardingStore(std::move(store)), loads(loads) {}

    EncodedDocument GetEncodedDocument(const QString& collection, const QString& id) override {
        ++loads[{collection, id}];
        return ForwardingStore::GetEncodedDocument(collection, id);
    }
    // The rig's worker reads on the rig's own thread.
    std::shared_ptr<CommittedDocuments> Committed() override {
        return std::make_shared<CountedReads>(ForwardingStore::Committed(), loads);
    }

private:
    Loads& loads;
};

// The service on a store that counts its loads, also after a restart.
class CountingRig : public Rig {
public:
    CountingRig() {
        Stop();
        Start();
    }

    std::unique_ptr<Store> Open() override { return std::make_unique<CountingStore>(Rig::Open(), loads); }

    // How often the document is loaded while the players do something.
    int LoadsWhile(const DocumentPath& path, const std::function<void()>& something) {
        const int before = loads[path];
        something();
        return loads[path] - before;
    }

    Loads loads;
};

}  // namespace tavlo::server
