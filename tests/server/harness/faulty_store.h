#pragma once

#include <functional>
#include <memory>

#include "server/harness/forwarding_store.h"

namespace tavlo {

// A store whose disk turns down the documents that a test names, as a full or failing one would: the whole group of
// writes that holds one is undone, and its writers hear of a storage failure.
class FaultyStore : public server::ForwardingStore {
public:
    // Asked of every document put, with what the store holds and what would replace it.
    using Refuses =
        std::function<bool(const QString& collection, const QString& id, const Value& before, const Value& after)>;

    FaultyStore(std::unique_ptr<Store> disk, const Refuses& refuses)
        : ForwardingStore(std::move(disk)), refuses(refuses) {}

    void PutDocument(const QString& collection, const QString& id, const server::StoredDocument& document) override;

private:
    const Refuses& refuses;
};

}  // namespace tavlo
