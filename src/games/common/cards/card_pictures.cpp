#include "games/common/cards/card_pictures.h"

#include <QImageReader>
#include <QMutexLocker>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

#include "platform/engine/stage.h"

namespace tavlo {
namespace {

constexpr int packCards = 52;
constexpr int freeJoker = 200;
constexpr const char* back = "back";
// VectorPicture's steps of size.
constexpr int sizeStep = 16;

QString FileOf(const QString& id) { return QStringLiteral(":/art/cards/%1.svg").arg(id); }

// What a style's tables show most: the back, every card of a pack and the free joker. A joker that stands for a card
// is drawn when it is first shown.
QStringList PackOf(const QString& style) {
    QStringList ids{back};
    for (int card = 0; card < packCards; ++card) ids << style + u'/' + QString::number(card);
    ids << style + u'/' + QString::number(freeJoker);
    return ids;
}

bool InPack(const QString& id, const QString& style) {
    return id == QLatin1String(back) || (id.startsWith(style) && id.size() > style.size() && id[style.size()] == u'/');
}

// The size at which the engine draws a scalable picture that fills its item and keeps its shape: it covers the size
// asked for, and a picture asked for at no size keeps its own.
QSize Fitted(const QSize& original, const QSize& requested) {
    if (original.isEmpty() || (requested.width() <= 0 && requested.height() <= 0)) return original;
    double ratio = 0;
    if (requested.width() != 0) ratio = double(requested.width()) / original.width();
    if (requested.height() != 0) {
        const double heightRatio = double(requested.height()) / original.height();
        if (ratio == 0 || heightRatio > ratio) ratio = heightRatio;
    }
    if (ratio <= 0) return {};
    return {qRound(original.width() * ratio), qRound(original.height() * ratio)};
}

// The engine keeps a picture that has no transparent pixel without its alpha channel.
void DropUnusedAlpha(QImage& image) {
    if (!image.hasAlphaChannel()) return;
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            if (qAlpha(line[x]) != 255) return;
        }
    }
    image = image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

CardPictures::Face CardPictures::Draw(const QString& id, const QSize& requested) {
    QImageReader reader(FileOf(id));
    Face face{.original = reader.size()};
    const QSize scaled = Fitted(face.original, requested);
    if (scaled.isValid()) reader.setScaledSize(scaled);
    if (!reader.read(&face.image)) return {};
    DropUnusedAlpha(face.image);
    return face;
}

QImage CardPictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    Face face;
    {
        const QMutexLocker lock(&mutex);
        if (requestedSize == requested && InPack(id, style)) face = pack.value(id);
    }
    if (face.image.isNull()) {
        face = Draw(id, requestedSize);
        const QMutexLocker lock(&mutex);
        if (requestedSize == requested && InPack(id, style) && !face.image.isNull()) pack.insert(id, face);
    }
    if (size) *size = face.original;
    return face.image;
}

void CardPictures::Prepare(bool classic, const QSize& packSize) {
    const QString packStyle = classic ? "classic" : "drawn";
    const QMutexLocker lock(&mutex);
    if (packStyle == style && packSize == requested) return;
    style = packStyle;
    requested = packSize;
    pack.clear();
}

bool CardPictures::DrawNext() {
    QString id;
    QSize size;
    {
        const QMutexLocker lock(&mutex);
        if (style.isEmpty()) return false;
        const QStringList ids = PackOf(style);
        const auto missing = std::ranges::find_if(ids, [this](const QString& face) { return !pack.contains(face); });
        if (missing == ids.end()) return false;
        id = *missing;
        size = requested;
    }
    const Face face = Draw(id, size);
    const QMutexLocker lock(&mutex);
    // A face that cannot be drawn is not tried again.
    if (size == requested && InPack(id, style)) pack.insert(id, face);
    return true;
}

QSize CardPictures::RequestedSize(double cardHeight, const QQuickWindow& window) {
    const double pixelsPerUnit =
        std::min(window.width() / Stage::smallestCanvas.width(), window.height() / Stage::smallestCanvas.height());
    const double steps = std::max(1.0, std::ceil(cardHeight * pixelsPerUnit / sizeStep));
    // The width is left to the picture's shape. The engine asks for the picture's size on the screen times the
    // screen's density.
    return {0, qRound(window.devicePixelRatio() * sizeStep * steps)};
}

}  // namespace tavlo
