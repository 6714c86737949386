/*
 * Holds the file writer and the painting helpers that the card, tile and trophy painters share.
 * SaveSvg gives each picture a fresh painter whose units are those of `size`.
 */
#include "pieces/sheet.h"

#include <QFile>
#include <QFontDatabase>
#include <QSvgGenerator>

#include <stdexcept>

namespace tavlo::art {

void SaveSvg(const QString& path, QSize size, const std::function<void(QPainter&)>& draw) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + path.toStdString());
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setViewBox(QRect({}, size));
    // Declared last so that it is destroyed first: ending the painter writes out the SVG, which
    // needs the generator and the open file.
    QPainter painter(&svg);
    draw(painter);
}

QPainterPath Lettering(const QString& text, const QString& family) {
    // Qt would quietly use another font in its place, so a missing one is caught here.
    if (!QFontDatabase::hasFamily(family)) throw std::runtime_error("the font " + family.toStdString() + " is missing");
    constexpr int designSize = 200;
    QFont font(family);
    font.setPixelSize(designSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::PercentageSpacing, 88);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // The text must have visible glyphs, or the height to divide by is zero. Centring goes by the
    // drawn box, not the baseline.
    const double scale = 2 / box.height();
    return QTransform::fromScale(scale, scale).map(path.translated(-box.center()));
}

QPainterPath Rounded(const QRectF& box, double radius) {
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

void Outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line, double thickness) {
    p.setBrush(fill);
    // The line straddles the edge, so half of `thickness` lies outside the path.
    p.setPen(QPen(line, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void Shadow(QPainter& p, const QRectF& box, double radius) {
    // Three faint layers add up towards the box. The widest reaches 1.75 above and 4.9 below.
    for (const double spread : {3.5, 2.3, 1.1})
        p.fillPath(Rounded(box.adjusted(-spread, -spread / 2, spread, spread * 1.4), radius + spread),
                   QColor(0, 0, 0, 26));
}

}  // namespace tavlo::art
