#pragma once

#include <QLocale>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

namespace tavlo {

class Clock;

struct DeviceFacts {
    QString id;
    QString model;
    // The game's own, "12.6.6".
    QString version;
    // Its name ("ar_JO") picks the first language; numbers and dates are written in it.
    QLocale culture;
    // This profile's folder, for what must last.
    QString dataFolder;
    // The link that the game was started with, if any.
    QString launchLink;
};

enum class Permission { Microphone, Bluetooth };

// What the game asks of the machine that it runs on.
class Device : public QObject {
    Q_OBJECT

public:
    struct Downloaded {
        std::optional<QByteArray> bytes;
        QString error;  // Why there are no bytes.
    };
    using OnDownloaded = std::function<void(const Downloaded&)>;

    const DeviceFacts& Facts() const { return facts; }

    // Whoever holds the link to the back end keeps this true to it.
    bool Reachable() const { return reachable; }
    void SetReachable(bool value);

    // Fetches a `file:` or web address. The answer always comes later, and only while the owner lives.
    void Download(const QUrl& url, const QObject* owner, OnDownloaded done);

    virtual void SetClipboard(const QString& text) = 0;
    virtual void Share(const QString& text, const QString& title) = 0;
    // Shows a web or mail address in the program that the player has for it.
    virtual void OpenUrl(const QUrl& url) = 0;
    // Keeps the screen from sleeping.
    virtual void SetKeepAwake(bool awake) = 0;
    virtual bool HasPermission(Permission permission) const = 0;
    virtual void RequestPermission(Permission permission) = 0;
    // Closes the game, by way of Quitting.
    virtual void Quit() = 0;

signals:
    void ReachabilityChanged(bool reachable);
    // A link was handed to the running game.
    void LinkOpened(const QString& link);
    // The last chance to say goodbye to the back end.
    void Quitting();

protected:
    Device(Clock& clock, DeviceFacts facts) : clock(clock), facts(std::move(facts)) {}

    virtual void FetchFromWeb(const QUrl& url, OnDownloaded done) = 0;

    Clock& clock;

private:
    DeviceFacts facts;
    bool reachable = true;
};

}  // namespace tavlo
