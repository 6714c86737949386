/*
 * Serves pictures from a folder on disk, downloading those that are not there. SetImage picks the
 * way: a stored file is checked and its address given out, a missing one is fetched, decoded and
 * stored as PNG first. The set `intact` remembers which files passed, so that later hits skip the
 * check.
 */
#include "accounts/image_cache_manager.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>

#include "accounts/failure.h"
#include "core/ids.h"
#include "core/locations.h"
#include "platform/base/log.h"
#include "platform/device/device.h"

namespace tavlo {
namespace {

// No compression. A picture is stored between two frames, and even the lightest would double that pause.
constexpr int pngQuality = 100;

const Error notFound{ErrorCode::NotFound, "Image not found!"};

// Keeps the files in one folder: "themes/28" is stored as themes_28.png, and "tables_9" as
// tables_9.png.
QString Flattened(QString id) { return id.replace('/', '_'); }

// The decoder would fill in the rest with grey and report success.
bool IsCutOffJpeg(const QByteArray& bytes) {
    constexpr char startOfImage[] = "\xff\xd8", startOfScan[] = "\xff\xda", endOfImage[] = "\xff\xd9";
    // An embedded thumbnail may bring an end marker of its own, so the last end must lie behind
    // the last scan. A JPEG with neither marker compares -1 with -1 and counts as cut off. Other
    // formats are left to the decoder.
    return bytes.startsWith(startOfImage) && bytes.lastIndexOf(endOfImage) <= bytes.lastIndexOf(startOfScan);
}

// A stored picture is written whole or not at all, so what can go wrong is a file cut short or replaced. Decoding it
// to find out would take most of a frame.
bool IsWholePng(const QString& path) {
    constexpr char signature[] = "\x89PNG\r\n\x1a\n";
    constexpr char end[] = "IEND\xae\x42\x60\x82";
    // Less one for the terminating zero that sizeof counts: 8 bytes each, so a file under 16 bytes
    // is refused.
    constexpr qint64 signatureSize = sizeof(signature) - 1, endSize = sizeof(end) - 1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < signatureSize + endSize) return false;
    const QByteArray start = file.read(signatureSize);
    return start == QByteArrayView(signature, signatureSize) && file.seek(file.size() - endSize) &&
           file.read(endSize) == QByteArrayView(end, endSize);
}

}  // namespace

ImageCacheManager::ImageCacheManager(Device& device, Clock& clock, QString pictureHost)
    : device(device),
      clock(clock),
      pictureHost(std::move(pictureHost)),
      cachePath(QDir(device.Facts().dataFolder).filePath("ImageCache")) {}

void ImageCacheManager::SetImage(const QString& id, Callback<QUrl> show) {
    TAVLO_DEBUG() << "[CACHE] setting image id=" << id;
    if (!IsSafeId(Flattened(id))) return FailSoon(clock, this, show, notFound);
    if (!QFile::exists(PathOf(id))) return Download(id, show);
    // Posted, so that a hit does not answer inside the call. If the cache is cleared in between,
    // Load cannot open the file and answers with notFound.
    clock.Post(this, [this, id, show] { Load(id, show); });
}

void ImageCacheManager::ClearCache() {
    QDir(cachePath).removeRecursively();
    // Must go with the files, or Load would give out the address of one that is gone without
    // looking.
    intact.clear();
    TAVLO_DEBUG() << "[CACHE] Image Cache Cleared.";
}

QString ImageCacheManager::PathOf(const QString& id) const { return cachePath + '/' + Flattened(id) + ".png"; }

void ImageCacheManager::Load(const QString& id, const Callback<QUrl>& show) {
    TAVLO_DEBUG() << "[CACHE] Cache HIT for: " << id;
    emit OnLoadFromCache(id);
    const QString path = PathOf(id);
    if (!intact.contains(id) && !IsWholePng(path)) {
        TAVLO_DEBUG() << "[CACHE] Failed to load texture from cached file: " << path;
        // This request fails, but with the file gone the next one for the same id downloads it
        // again.
        QFile::remove(path);
        return show(notFound, {});
    }
    intact.insert(id);
    show({}, QUrl::fromLocalFile(path));
}

void ImageCacheManager::Download(const QString& id, const Callback<QUrl>& show) {
    TAVLO_DEBUG() << "[CACHE] Cache MISS for: " << id << ", attempting download.";
    emit OnDownloadStart(id);
    device.Download(GetImageUrl(pictureHost, id), this, [this, id, show](const Device::Downloaded& downloaded) {
        if (!downloaded.bytes || !Store(id, *downloaded.bytes)) {
            TAVLO_DEBUG() << "[CACHE] Failed to download image: " << id << ' ' << downloaded.error;
            emit OnDownloadError(id, "Download failed");
            return show(notFound, {});
        }
        intact.insert(id);
        emit OnDownloadComplete(id);
        show({}, QUrl::fromLocalFile(PathOf(id)));
    });
}

bool ImageCacheManager::Store(const QString& id, const QByteArray& bytes) {
    // Comes before decoding, which would hide the damage.
    if (IsCutOffJpeg(bytes)) return false;
    const QImage picture = QImage::fromData(bytes);
    if (picture.isNull() || !QDir().mkpath(cachePath)) return false;
    QSaveFile file(PathOf(id));
    // QSaveFile writes to a temporary file until commit. If the encoding fails, commit is not
    // reached and the half-written picture is thrown away.
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG", pngQuality) && file.commit();
}

}  // namespace tavlo
