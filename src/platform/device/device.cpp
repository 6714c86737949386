#include "platform/device/device.h"

#include <QFile>

#include "platform/base/clock.h"
#include "platform/base/owned.h"

namespace tavlo {
namespace {

Device::Downloaded ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {.error = file.errorString()};
    return {.bytes = file.readAll()};
}

}  // namespace

void Device::SetReachable(bool value) {
    if (std::exchange(reachable, value) != value) emit ReachabilityChanged(value);
}

void Device::Download(const QUrl& url, const QObject* owner, OnDownloaded done) {
    if (url.isLocalFile()) {
        clock.Post(owner, [url, done = std::move(done)] { done(ReadFile(url.toLocalFile())); });
    } else {
        FetchFromWeb(url, Owned(owner, std::move(done)));
    }
}

}  // namespace tavlo
