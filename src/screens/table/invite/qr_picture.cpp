#include "screens/table/invite/qr_picture.h"

#include <QPainter>

namespace tavlo {

QrPicture::QrPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(false);
    connect(this, &QrPicture::imageChanged, this, [this] { update(); });
}

void QrPicture::paint(QPainter* painter) {
    if (image.isNull()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(boundingRect(), image);
}

}  // namespace tavlo
