#pragma once

#include <QHash>

#include <set>

#include "platform/device/device.h"

namespace tavlo {

// A device that only remembers what it was asked.
class FakeDevice : public Device {
public:
    struct Shared {
        QString text;
        QString title;
    };

    // An American English machine that keeps its files in the folder.
    static DeviceFacts DefaultFacts(const QString& folder = {});

    explicit FakeDevice(Clock& clock, DeviceFacts facts = DefaultFacts()) : Device(clock, std::move(facts)) {}

    void SetClipboard(const QString& text) override { clipboard = text; }
    void Share(const QString& text, const QString& title) override { shared.push_back({text, title}); }
    void OpenUrl(const QUrl& url) override { opened.push_back(url); }
    void SetKeepAwake(bool awake) override { keptAwake = awake; }
    bool HasPermission(Permission permission) const override { return !withheld.contains(permission); }
    void RequestPermission(Permission permission) override { requested.push_back(permission); }
    void Quit() override;

    QString clipboard;
    std::vector<Shared> shared;
    std::vector<QUrl> opened;
    bool keptAwake = false;
    std::set<Permission> withheld;
    std::vector<Permission> requested;
    bool hasQuit = false;
    // What the web holds, while it is reachable.
    QHash<QUrl, QByteArray> web;

protected:
    void FetchFromWeb(const QUrl& url, OnDownloaded done) override;
};

}  // namespace tavlo
