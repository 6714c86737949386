#pragma once

#include <memory>

#include "platform/device/device.h"

class QNetworkAccessManager;

namespace tavlo {

class SleepInhibitor;
struct ProfileFolders;

// A Linux desktop. It has no share sheet, so sharing copies, and it asks the player for no permissions.
class DesktopDevice : public Device {
public:
    DesktopDevice(Clock& clock, const ProfileFolders& folders, const QString& launchLink);
    ~DesktopDevice() override;

    void SetClipboard(const QString& text) override;
    void Share(const QString& text, const QString&) override { SetClipboard(text); }
    void OpenUrl(const QUrl& url) override;
    void SetKeepAwake(bool awake) override;
    bool HasPermission(Permission) const override { return true; }
    void RequestPermission(Permission) override {}
    void Quit() override;

protected:
    void FetchFromWeb(const QUrl& url, OnDownloaded done) override;

private:
    // Made on first use: most runs download nothing, and it is slow to start.
    std::unique_ptr<QNetworkAccessManager> network;
    std::unique_ptr<SleepInhibitor> inhibitor;
};

}  // namespace tavlo
