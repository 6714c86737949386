#include "server/harness/test_backend.h"

#include "server/local_link.h"
#include "server/store/sqlite_store.h"

namespace tavlo {

TestBackend::TestBackend(VirtualClock& clock, Project title, std::uint64_t seed)
    : Backend(clock, title), time(clock), seed(seed), worker(clock) {
    TestBackend::Start();
}

TestBackend::~TestBackend() {
    TestBackend::Stop();
    RemovePlayers();
}

void TestBackend::Stop() {
    BreakLinks();
    running.reset();
}

void TestBackend::Start() {
    const server::Options options{.title = title, .dataDir = DataDir(), .hasty = true, .seed = seed};
    running = std::make_unique<server::Service>(clock, worker, options,
                                                std::make_unique<FaultyStore>(server::OpenStore(options), refuses));
}

std::unique_ptr<Link> TestBackend::Dial() {
    return running ? std::make_unique<server::LocalLink>(*running, clock) : nullptr;
}

}  // namespace tavlo
