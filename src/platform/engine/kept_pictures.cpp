#include "platform/engine/kept_pictures.h"

#include <QImageReader>
#include <QMutexLocker>

namespace tavlo {
namespace {

// A theme's built-in picture and its full one.
constexpr std::size_t keptCount = 2;

}  // namespace

KeptPictures::KeptPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}

QUrl KeptPictures::Of(const QUrl& picture) {
    if (picture.isEmpty()) return {};
    const QString path = picture.scheme() == "qrc" ? ':' + picture.path() : picture.toLocalFile();
    QUrl url;
    url.setScheme("image");
    url.setHost(host);
    url.setPath('/' + path, QUrl::DecodedMode);
    return url;
}

QImage KeptPictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // Qt hands the id over with only the characters that a path cannot hold still encoded.
    const QString path = QUrl::fromPercentEncoding(id.toUtf8());
    const QMutexLocker lock(&mutex);
    auto found =
        std::ranges::find_if(kept, [&](const Kept& one) { return one.path == path && one.requested == requestedSize; });
    if (found == kept.end()) {
        QImage image = Read(path, requestedSize);
        if (image.isNull()) return image;
        kept.push_front({path, requestedSize, std::move(image)});
        if (kept.size() > keptCount) kept.pop_back();
    } else {
        kept.splice(kept.begin(), kept, found);
    }
    const QImage& image = kept.front().image;
    if (size) *size = image.size();
    return image;
}

// As an Image's sourceSize does: a picture is only made smaller, keeps its shape, and fits both sides that are given.
QImage KeptPictures::Read(const QString& path, const QSize& requested) {
    QImageReader reader(path);
    const QSize own = reader.size();
    if (own.isValid() && (requested.width() > 0 || requested.height() > 0)) {
        const QSize bound(requested.width() > 0 ? requested.width() : own.width(),
                          requested.height() > 0 ? requested.height() : own.height());
        const QSize scaled = own.scaled(bound.boundedTo(own), Qt::KeepAspectRatio);
        if (scaled != own) reader.setScaledSize(scaled);
    }
    return reader.read();
}

}  // namespace tavlo
