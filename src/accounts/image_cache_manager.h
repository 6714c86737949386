#pragma once

#include <QObject>
#include <QSet>
#include <QUrl>

#include "platform/cloud/callback.h"

namespace tavlo {

class Clock;
class Device;

// The full-size themes and tables, which are downloaded once and kept for good.
class ImageCacheManager : public QObject {
    Q_OBJECT

public:
    ImageCacheManager(Device& device, Clock& clock, QString pictureHost);

    // Answers later with a file that an Image can show, for an id such as "themes/28" or "tables_9". Answers may
    // overtake each other, so drop the one for a picture that is no longer wanted.
    void SetImage(const QString& id, Callback<QUrl> show);
    void ClearCache();

signals:
    void OnDownloadStart(const QString& id);
    void OnDownloadComplete(const QString& id);
    void OnDownloadError(const QString& id, const QString& message);
    void OnLoadFromCache(const QString& id);

private:
    QString PathOf(const QString& id) const;
    void Load(const QString& id, const Callback<QUrl>& show);
    void Download(const QString& id, const Callback<QUrl>& show);
    bool Store(const QString& id, const QByteArray& bytes);

    Device& device;
    Clock& clock;
    QString pictureHost;
    QString cachePath;
    // Whose files have been found whole.
    QSet<QString> intact;
};

}  // namespace tavlo
