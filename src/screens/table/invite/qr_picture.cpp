/*
 * Paints a text as a QR code, asks for a repaint when that text changes, and draws nothing when
 * the encoder returns a null image.
 */
#include "screens/table/invite/qr_picture.h"

#include <QPainter>

#include "platform/device/qr_code.h"

namespace tavlo {

QrPicture::QrPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(false);
    connect(this, &QrPicture::textChanged, this, [this] { update(); });
}

void QrPicture::paint(QPainter* painter) {
    const QImage code = EncodeQr(text, boundingRect().size().toSize());
    if (!code.isNull()) painter->drawImage(QPointF(0, 0), code);
}

}  // namespace tavlo
