/*
 * Splits card widths into rows and gives each card a position and a tilt, with every row centred
 * on the same x. SplitIntoRows decides the breaks, LayOutRows walks the rows left to right, and
 * Bend adds the arch. Reversal is applied twice, to the widths before and to the places after, so
 * the result stays in the caller's order.
 */
#include "table/pieces/row_layout.h"

#include <QtMath>

#include <algorithm>

namespace tavlo {
namespace {

struct Row {
    double width = 0;
    int count = 0;
};

std::vector<Row> SplitIntoRows(const RowStyle& style, const std::vector<double>& widths, double wrapAt) {
    if (style.forceWidth > 0) return {{style.forceWidth, static_cast<int>(widths.size())}};
    std::vector<Row> rows(1);
    for (const double width : widths) {
        Row& row = rows.back();
        const double grown = row.width + (row.count > 0 ? style.spacing : 0) + width;
        // A card wider than `wrapAt` still gets a row, because an empty row never wraps. Widths
        // 100, 100, 100 with spacing -40 and `wrapAt` 200 grow to 100, 160, then 220, so the third
        // card starts a new row.
        if (wrapAt > 0 && row.count > 0 && grown >= wrapAt) {
            rows.push_back({width, 1});
        } else {
            row = {grown, row.count + 1};
        }
    }
    return rows;
}

// The arch is a parabola whose crown lies on the row's own line.
void Bend(RowLayout::Place& place, const RowStyle& style, double rowWidth) {
    const double fromMiddle = (1 - 2 * style.curvePadding) * place.position.x() / rowWidth;
    place.position.ry() -= style.curveHeight * rowWidth * style.curve * fromMiddle * fromMiddle;
    const double lean = qRadiansToDegrees(std::atan(-2 * style.curve * fromMiddle));
    place.rotation = style.curveHeight < 0 ? -lean : lean;
}

}  // namespace

RowLayout LayOutRows(const RowStyle& style, const std::vector<double>& childWidths, double wrapAt) {
    std::vector<double> widths = childWidths;
    if (style.reverseArrangement) std::ranges::reverse(widths);

    RowLayout layout;
    double y = style.paddingTop;
    for (const Row& row : SplitIntoRows(style, widths, wrapAt)) {
        double x = style.paddingLeft - row.width / 2;
        for (int placed = 0; placed < row.count; ++placed) {
            const std::size_t index = layout.places.size();
            // The fan counts across all rows. Flipped, the first of five cards gets four steps and
            // the last none.
            const std::size_t fanned = style.rotationSpacingFlipped ? widths.size() - 1 - index : index;
            RowLayout::Place place{{x + widths[index] / 2, y}, style.rotationSpacing * static_cast<double>(fanned)};
            // Bend divides by the row's width and overwrites the fan's rotation.
            if (style.enableCurve && row.width > 0) Bend(place, style, row.width);
            layout.places.push_back(place);
            x += widths[index] + style.spacing;
        }
        layout.rowWidths.push_back(row.width);
        y += style.rowSpacing;
    }
    if (style.reverseArrangement) std::ranges::reverse(layout.places);
    return layout;
}

}  // namespace tavlo
