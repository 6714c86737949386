#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <random>

namespace tavlo::art {

struct Range {
    double from = 0;
    double to = 0;
};

// Copies of a shape thrown over an area.
struct Spray {
    int count = 0;
    QRectF area;
    Range radius;
    QList<QColor> colours;
    double turn = 180;  // the most degrees that a copy is turned, either way
};

// A full-size picture and the broad strokes that all backdrops are made of. The same seed draws the same picture.
class Canvas : public QPainter {
public:
    static constexpr int width = 1920;
    static constexpr int height = 1080;
    static constexpr QRectF whole{0, 0, width, height};
    static constexpr QPointF centre{width / 2.0, height / 2.0};

    explicit Canvas(unsigned seed);
    ~Canvas() { end(); }
    Q_DISABLE_COPY_MOVE(Canvas)

    [[nodiscard]] const QImage& Picture() const { return image; }
    double Chance(double from, double to);

    // A pool of lamplight that fades to `edge` in the corners.
    void Glow(const QColor& middle, const QColor& edge);
    void Vignette(const QColor& edge);
    // Evenly spaced colours from the top of `area` to its foot.
    void Wash(const QList<QColor>& colours, const QRectF& area = whole);
    void Spot(QPointF at, double radius, QColor colour);
    // Cloudy patches, about `cells` across and down. The left edge continues the right.
    void Mottle(const QColor& colour, QSize cells);
    void Grain(int strength);

    void Scatter(const QPainterPath& shape, const Spray& spray);
    // Repeats `outline` about the picture's centre, every second row moved by `stagger`.
    void Repeat(const QPainterPath& outline, QSizeF step, const QPen& pen, double stagger = 0);
    void Lattice(const QColor& colour);

    // Land or water, from a wandering line at `y` down to the foot of the picture.
    void Hills(double y, double rise, const QColor& colour);
    void Peaks(double y, double rise, const QColor& colour);
    QPainterPath Ripple(double y, double rise, double wavelength);

private:
    QImage image{width, height, QImage::Format_RGB32};
    std::mt19937 chance;
};

}  // namespace tavlo::art
