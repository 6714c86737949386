/*
 * Paints a text as an outline filled with a blend of four colours, and repaints whenever changed
 * is emitted.
 */
#include "ui/text/gradient_text.h"

#include <QPainter>
#include <QPainterPath>

namespace tavlo {

GradientText::GradientText(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &GradientText::changed, this, [this] { update(); });
}

void GradientText::SetXGrad() {
    topLeft = {0, 189, 255};
    topRight = {0, 255, 255};
    bottomLeft = {0, 128, 255};
    bottomRight = {0, 224, 255};
    // The members are written directly here, so the signal has to be sent by hand.
    emit changed();
}

void GradientText::paint(QPainter* painter) {
    QPainterPath letters;
    letters.addText(0, 0, font, text);
    // Centres by the bounds of the outline itself, since addText places the baseline, not the top,
    // at the origin.
    letters.translate(boundingRect().center() - letters.boundingRect().center());
    const QRectF box = letters.boundingRect();

    // Stretching four pixels smoothly, centre to centre, over the letters blends their colours.
    QImage corners(2, 2, QImage::Format_ARGB32);
    corners.setPixelColor(0, 0, topLeft);
    corners.setPixelColor(1, 0, topRight);
    corners.setPixelColor(0, 1, bottomLeft);
    corners.setPixelColor(1, 1, bottomRight);
    QBrush blend(corners);
    // The last step applies first: pixel centres 0.5 and 1.5 move to 0 and 1, and a box 200 wide
    // at x = 10 puts them at 10 and 210.
    blend.setTransform(
        QTransform::fromTranslate(box.x(), box.y()).scale(box.width(), box.height()).translate(-0.5, -0.5));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->fillPath(letters, blend);
}

}  // namespace tavlo
