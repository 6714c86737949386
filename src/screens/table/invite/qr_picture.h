#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace tavlo {

// Draws a picture made in C++, module for module: a QR code must stay sharp to be read.
class QrPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image MEMBER image NOTIFY imageChanged)

public:
    explicit QrPicture(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void imageChanged();

private:
    QImage image;
};

}  // namespace tavlo
