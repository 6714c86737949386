#include "platform/device/desktop_device.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/base/log.h"
#include "platform/device/profile_folders.h"
#include "platform/device/sleep_inhibitor.h"

namespace tavlo {
namespace {

// The id is stored on the server, so it is derived from the machine's own rather than being it.
QString DeviceId() {
    const QByteArray machine = QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8();
    return QCryptographicHash::hash("tavlo:" + machine, QCryptographicHash::Blake2b_160).toHex();
}

DeviceFacts ReadFacts(const ProfileFolders& folders, const QString& launchLink) {
    return {.id = DeviceId(),
            .model = QSysInfo::prettyProductName() + ' ' + QSysInfo::currentCpuArchitecture(),
            .version = QCoreApplication::applicationVersion(),
            .culture = QLocale::system(),
            .dataFolder = folders.data,
            .launchLink = launchLink};
}

}  // namespace

DesktopDevice::DesktopDevice(Clock& clock, const ProfileFolders& folders, const QString& launchLink)
    : Device(clock, ReadFacts(folders, launchLink)) {
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &Device::Quitting);
}

DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void DesktopDevice::OpenUrl(const QUrl& url) {
    // Addresses also come from the server, and the desktop would run a program for any other kind.
    const bool allowed = QStringList{"https", "http", "mailto"}.contains(url.scheme());
    if (!allowed || !QDesktopServices::openUrl(url)) qCWarning(logTavlo) << "Cannot open" << url;
}

void DesktopDevice::SetKeepAwake(bool awake) {
    if (!awake) inhibitor.reset();
    if (awake && !inhibitor) inhibitor = std::make_unique<SleepInhibitor>();
}

void DesktopDevice::Quit() { QCoreApplication::quit(); }

void DesktopDevice::FetchFromWeb(const QUrl& url, OnDownloaded done) {
    if (!network) {
        network = std::make_unique<QNetworkAccessManager>();
        network->setAutoDeleteReplies(true);
        network->setTransferTimeout();
    }
    QNetworkReply* reply = network->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        const bool failed = reply->error() != QNetworkReply::NoError;
        done(failed ? Downloaded{.error = reply->errorString()} : Downloaded{.bytes = reply->readAll()});
    });
}

}  // namespace tavlo
