/*
 * Paints the broad strokes of a 1920 by 1080 picture through the painter that Canvas itself is, so
 * callers can mix them with plain QPainter calls. Strokes land on top of earlier ones, which makes
 * the order of calls part of the design. The random ones share one seeded generator, so adding,
 * removing or moving such a call shifts the random choices after it.
 */
#include "backdrops/canvas.h"

#include "shapes.h"

#include <QtMath>

#include <algorithm>
#include <vector>

namespace tavlo::art {
namespace {

// The corners lie about 1101 pixels from the centre, so a gradient of this radius reaches its last
// colour right there.
constexpr double cornerDistance = 1100;

QColor Clear(QColor colour) {
    colour.setAlpha(0);
    return colour;
}

QPainterPath ClosedBelow(QPainterPath line) {
    line.lineTo(Canvas::whole.bottomRight());
    line.lineTo(Canvas::whole.bottomLeft());
    return line;
}

// Adds smoothly joined random heights to `field`. The grid wraps from right to left.
void AddOctave(std::vector<float>& field, QSize size, QSize cells, float weight, std::mt19937& chance) {
    // One row more than the cells down, because the last pixels still read row + 1; columns need
    // no spare, as `at` wraps them.
    std::vector<float> grid(static_cast<size_t>(cells.width() * (cells.height() + 1)));
    std::ranges::generate(grid, [&] { return std::uniform_real_distribution(-weight, weight)(chance); });
    const auto at = [&](int x, int y) { return grid[static_cast<size_t>(y * cells.width() + x % cells.width())]; };
    // Gives the cell and the eased way across it, flat at both ends so that cells join without
    // creases: pixel 150 of 480 with 4 cells is cell 1, a quarter across, eased to 0.156.
    const auto split = [](int pixel, int count, int pixels) {
        const float part = static_cast<float>(pixel * count % pixels) / static_cast<float>(pixels);
        return std::pair(pixel * count / pixels, part * part * (3 - 2 * part));
    };
    auto out = field.begin();
    for (int y = 0; y < size.height(); ++y) {
        const auto [row, down] = split(y, cells.height(), size.height());
        for (int x = 0; x < size.width(); ++x) {
            const auto [column, across] = split(x, cells.width(), size.width());
            const float top = at(column, row) + (at(column + 1, row) - at(column, row)) * across;
            const float foot = at(column, row + 1) + (at(column + 1, row + 1) - at(column, row + 1)) * across;
            *out++ += top + (foot - top) * down;
        }
    }
}

}  // namespace

Canvas::Canvas(unsigned seed) : chance(seed) {
    image.fill(Qt::black);
    begin(&image);
    setRenderHints(Antialiasing | SmoothPixmapTransform);
}

double Canvas::Chance(double from, double to) { return std::uniform_real_distribution(from, to)(chance); }

void Canvas::Glow(const QColor& middle, const QColor& edge) {
    QRadialGradient light(centre, cornerDistance);
    light.setStops({{0, middle}, {1, edge}});
    fillRect(whole, light);
}

void Canvas::Vignette(const QColor& edge) {
    QRadialGradient shade(centre, cornerDistance);
    shade.setStops({{0.2, Clear(edge)}, {1, edge}});
    fillRect(whole, shade);
}

void Canvas::Wash(const QList<QColor>& colours, const QRectF& area) {
    QLinearGradient wash(area.topLeft(), area.bottomLeft());
    // Needs two colours or more, as one would divide by zero; three land at 0, 0.5 and 1.
    for (int i = 0; i < colours.size(); ++i) wash.setColorAt(i / static_cast<double>(colours.size() - 1), colours[i]);
    fillRect(area, wash);
}

void Canvas::Spot(QPointF at, double radius, QColor colour) {
    QRadialGradient light(at, radius);
    light.setStops({{0, colour}, {1, Clear(colour)}});
    colour.setAlpha(colour.alpha() / 3);
    light.setColorAt(0.45, colour);
    fillPath(shapes::Place(shapes::Disc(), at, radius), light);
}

void Canvas::Mottle(const QColor& colour, QSize cells) {
    constexpr QSize size(width / 4, height / 4);
    constexpr int octaves = 4;
    // Starts at 0.35 and can move up to 1.03 either way over four octaves, so the clamp below may
    // leave some places bare and others at full colour.
    std::vector<float> field(size.width() * size.height(), 0.35F);
    float weight = 0.55F;
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight /= 2)
        AddOctave(field, size, cells, weight, chance);

    QImage patches(size, QImage::Format_ARGB32);
    std::ranges::transform(field, reinterpret_cast<QRgb*>(patches.bits()), [rgba = colour.rgba()](float depth) {
        const float alpha = std::clamp(depth, 0.F, 1.F) * static_cast<float>(qAlpha(rgba));
        return qRgba(qRed(rgba), qGreen(rgba), qBlue(rgba), static_cast<int>(alpha));
    });
    drawImage(whole, patches.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void Canvas::Grain(int strength) {
    constexpr int side = 256;
    QImage specks(side, side, QImage::Format_ARGB32_Premultiplied);
    std::generate_n(reinterpret_cast<QRgb*>(specks.bits()), side * side, [&] {
        // Twice as many dark levels as light: strength 4 gives -8 to 4. Equal premultiplied
        // channels make white at that alpha.
        const int speck = std::uniform_int_distribution(-2 * strength, strength)(chance);
        return speck > 0 ? qRgba(speck, speck, speck, speck) : qRgba(0, 0, 0, -speck);
    });
    fillRect(whole, QBrush(specks));
}

void Canvas::Scatter(const QPainterPath& shape, const Spray& spray) {
    for (int i = 0; i < spray.count; ++i) {
        const QPointF at{Chance(spray.area.left(), spray.area.right()), Chance(spray.area.top(), spray.area.bottom())};
        const double radius = Chance(spray.radius.from, spray.radius.to);
        fillPath(shapes::Place(shape, at, radius, Chance(-spray.turn, spray.turn)),
                 spray.colours[i % spray.colours.size()]);
    }
}

void Canvas::Repeat(const QPainterPath& outline, QSizeF step, const QPen& pen, double stagger) {
    // The spare row and column on each side cover overhang and stagger: a step of 160 gives rows
    // -5 to 5 and columns -7 to 7.
    const int rows = qCeil(centre.y() / step.height()) + 1;
    const int columns = qCeil(centre.x() / step.width()) + 1;
    for (int row = -rows; row <= rows; ++row) {
        for (int column = -columns; column <= columns; ++column) {
            const QPointF offset(column * step.width() + (row % 2 ? stagger : 0), row * step.height());
            strokePath(outline.translated(centre + offset), pen);
        }
    }
}

void Canvas::Lattice(const QColor& colour) {
    constexpr double cell = 160;
    Repeat(shapes::Place(shapes::EightPointStar(), {}, cell / 2), {cell, cell}, QPen(colour, 2));
}

QPainterPath Canvas::Ripple(double y, double rise, double wavelength) {
    constexpr int stride = 12;
    const double phase = Chance(0, 2 * M_PI);
    const double drift = Chance(0, 2 * M_PI);
    QPolygonF points;
    for (int x = 0; x <= width; x += stride) {
        const double angle = 2 * M_PI * x / wavelength;
        // The weights add up to 1, so the line stays within `rise` of `y`; the 1.7 keeps the waves
        // from looking regular.
        points << QPointF(x, y + rise * (0.65 * std::sin(angle + phase) + 0.35 * std::sin(angle * 1.7 + drift)));
    }
    QPainterPath line;
    line.addPolygon(points);
    return line;
}

void Canvas::Hills(double y, double rise, const QColor& colour) {
    fillPath(ClosedBelow(Ripple(y, rise, Chance(1100, 1800))), colour);
}

void Canvas::Peaks(double y, double rise, const QColor& colour) {
    QPainterPath line({-100, y});
    // Starts left of the picture and stops past its right edge, alternating below and above `y`.
    // Half a step is at least 65 pixels and the jog at most 25, so the line never turns back.
    for (int side = 1; line.currentPosition().x() < width; side = -side) {
        const QPointF from = line.currentPosition();
        const QPointF to{from.x() + Chance(130, 280), y + side * rise * Chance(0.1, 1)};
        line.lineTo((from + to) / 2 + QPointF{Chance(-25, 25), Chance(-20, 20)});
        line.lineTo(to);
    }
    fillPath(ClosedBelow(line), colour);
}

}  // namespace tavlo::art
