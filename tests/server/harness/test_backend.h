#pragma once

#include "platform/base/virtual_clock.h"
#include "server/harness/backend.h"
#include "server/harness/faulty_store.h"
#include "server/service.h"

namespace tavlo {

// The back end in this process, on virtual time. It is running from the start, and the seed gives the same user ids
// and draws on each run, and after each restart.
class TestBackend : public Backend {
public:
    // What each start of the service puts between it and its disk, for a test that reads or bends what is stored.
    using Disk = std::function<std::unique_ptr<server::Store>(std::unique_ptr<server::Store> disk)>;

    explicit TestBackend(VirtualClock& clock, Project title = Project::Zamrok, std::uint64_t seed = 1, Disk disk = {});
    ~TestBackend() override;

    bool RunUntil(const std::function<bool()>& condition) override { return time.AdvanceUntil(condition); }
    void Stop() override;
    void Start() override;

    server::Service& service() { return *running; }
    // From now on, and across restarts, the disk turns down the documents that this picks out; empty, it takes all.
    void RefuseDocuments(FaultyStore::Refuses picks) { refuses = std::move(picks); }

protected:
    std::unique_ptr<Link> Dial() override;

private:
    VirtualClock& time;
    const std::uint64_t seed;
    server::InlineWorker worker;
    const Disk disk;
    FaultyStore::Refuses refuses;
    std::unique_ptr<server::Service> running;
};

}  // namespace tavlo
