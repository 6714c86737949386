#pragma once

#include "server/harness/forwarding_store.h"
#include "server/service/rig.h"
#include "server/store/sqlite_store.h"

namespace tavlo::server {

using Loads = std::map<DocumentPath, int>;

// The store as it is, counting how often each document is loaded from it.
class CountingStore final : public ForwardingStore {
public:
    CountingStore(std::unique_ptr<Store> store, Loads& loads) : ForwardingStore(std::move(store)), loads(loads) {}

    EncodedDocument GetEncodedDocument(const QString& collection, const QString& id) override {
        ++loads[{collection, id}];
        return ForwardingStore::GetEncodedDocument(collection, id);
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
