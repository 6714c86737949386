#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>

namespace tavlo {

// A short text, centred, whose colour blends between four corners.
class GradientText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER font NOTIFY changed)
    Q_PROPERTY(QColor topLeftColor MEMBER topLeft NOTIFY changed)
    Q_PROPERTY(QColor topRightColor MEMBER topRight NOTIFY changed)
    Q_PROPERTY(QColor bottomLeftColor MEMBER bottomLeft NOTIFY changed)
    Q_PROPERTY(QColor bottomRightColor MEMBER bottomRight NOTIFY changed)

public:
    explicit GradientText(QQuickItem* parent = nullptr);

    // A lighter blend of the blues of rank X.
    Q_INVOKABLE void SetXGrad();

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QString text;
    QFont font;
    QColor topLeft, topRight, bottomLeft, bottomRight;
};

}  // namespace tavlo
