/*
 * Start opens the store and a service over it, Stop drops both, and Dial links to whichever
 * service runs, or gives null.
 */
#include "server/harness/test_backend.h"

#include "server/local_link.h"
#include "server/store/sqlite_store.h"

namespace tavlo {

TestBackend::TestBackend(VirtualClock& clock, Project title, std::uint64_t seed, Disk disk)
    : Backend(clock, title), time(clock), seed(seed), worker(clock), disk(std::move(disk)) {
    TestBackend::Start();
}

TestBackend::~TestBackend() {
    TestBackend::Stop();
    RemovePlayers();
}

void TestBackend::Stop() {
    // The links go first, as each was made with a reference to the service.
    BreakLinks();
    running.reset();
}

void TestBackend::Start() {
    const server::Options options{.title = title, .dataDir = DataDir(), .hasty = true, .seed = seed};
    // The store refers to the member itself, so a later RefuseDocuments also changes what an open
    // store refuses.
    std::unique_ptr<server::Store> store = std::make_unique<FaultyStore>(server::OpenStore(options), refuses);
    if (disk) store = disk(std::move(store));
    running = std::make_unique<server::Service>(clock, worker, options, std::move(store));
}

std::unique_ptr<Link> TestBackend::Dial() {
    return running ? std::make_unique<server::LocalLink>(*running, clock) : nullptr;
}

}  // namespace tavlo
