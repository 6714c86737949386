#include "platform/device/qr_code.h"

#include <qrencode.h>

#include <QPainter>

#include <memory>

namespace tavlo {

QImage EncodeQr(const QString& text, QSize size, int margin) {
    constexpr int smallestVersion = 0;
    constexpr unsigned char darkBit = 1;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(text.toUtf8().constData(), smallestVersion, QR_ECLEVEL_L), QRcode_free);
    if (!code) return {};

    // Whole pixels for each module keep the edges sharp.
    const int step = std::min(size.width(), size.height()) / (code->width + 2 * margin);
    if (step <= 0) return {};
    const int side = step * code->width;

    QImage picture(size, QImage::Format_RGBA8888);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
    for (int i = 0; i < code->width * code->width; ++i) {
        if (code->data[i] & darkBit)
            painter.fillRect(i % code->width * step, i / code->width * step, step, step, Qt::black);
    }
    painter.end();
    return picture;
}

}  // namespace tavlo
