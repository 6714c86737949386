#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QUrl>

#include <list>

namespace tavlo {

// Full-size pictures that are shown again and again, such as the menu's, decoded once for the run. Decoded again each
// time the menu comes back, one would take a good part of that frame, and leave a screen's worth of freed memory behind
// that malloc does not always give back. A picture is asked for as KeptPictures::Of(its url); the last few are kept,
// for a theme's built-in picture and its full one.
class KeptPictures : public QQuickImageProvider {
public:
    static constexpr const char* host = "kept";

    KeptPictures();

    // A picture of qrc:/ or file:, as the provider serves it.
    static QUrl Of(const QUrl& picture);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    struct Kept {
        QString path;
        QSize requested;
        QImage image;
    };

    QImage Read(const QString& path, const QSize& requested);

    // Images may be asked for on Qt's loading thread as well.
    QMutex mutex;
    // The most recently asked for first.
    std::list<Kept> kept;
};

}  // namespace tavlo
