#pragma once

#include <QQuickPaintedItem>

namespace tavlo {

// A text as a QR code, drawn module for module at the item's size in pixels, since it must stay sharp to be read.
class QrPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

public:
    explicit QrPicture(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void textChanged();

private:
    QString text;
};

}  // namespace tavlo
