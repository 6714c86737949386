/*
 * Stands in for a machine in tests: it reports fixed facts, notes a quit without ending the
 * process, and serves downloads from a map.
 */
#include "platform/device/fake/fake_device.h"

#include "platform/base/clock.h"

namespace tavlo {

DeviceFacts FakeDevice::DefaultFacts(const QString& folder) {
    return {.id = "test-device",
            .model = "Test machine",
            .version = TAVLO_VERSION,
            .culture = QLocale("en_US"),
            .dataFolder = folder};
}

void FakeDevice::Quit() {
    hasQuit = true;
    emit Quitting();
}

void FakeDevice::FetchFromWeb(const QUrl& url, OnDownloaded done) {
    // An unreachable web and an unknown address end in the same error.
    const bool found = Reachable() && web.contains(url);
    const Downloaded result = found ? Downloaded{.bytes = web.value(url)} : Downloaded{.error = "Not found"};
    clock.Post(this, [result, done = std::move(done)] { done(result); });
}

}  // namespace tavlo
