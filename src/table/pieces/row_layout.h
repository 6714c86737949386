#pragma once

#include <QPointF>

#include <vector>

namespace tavlo {

// How a hand lays out its cards, in table units.
struct RowStyle {
    // Between neighbours; negative, so that they overlap.
    double spacing = 0;
    // Where the first row's middle lies, measured from the container's centre.
    double paddingLeft = 0;
    double paddingTop = 0;
    // From one row to the next; negative goes down.
    double rowSpacing = 0;
    // Above 0, the width of the single row whatever it holds.
    double forceWidth = 0;
    bool reverseArrangement = false;

    // A fan: the degrees added at each position, counted from the last when flipped.
    double rotationSpacing = 0;
    bool rotationSpacingFlipped = false;

    // An arch, along which the cards lean. `curve` is its slope at either end; 0.18 is ten degrees.
    bool enableCurve = false;
    double curve = 0.18;
    // Scales how far its ends drop. At 1 the cards' tops line up; a negative one makes a bowl.
    double curveHeight = 1;
    // The share of the arch that is left out at each end.
    double curvePadding = 0;
};

struct RowLayout {
    struct Place {
        QPointF position;
        double rotation;
    };

    std::vector<Place> places;  // By child.
    std::vector<double> rowWidths;
};

// Places children of these widths. With `wrapAt` above 0, a child that would make its row that wide starts the next.
RowLayout LayOutRows(const RowStyle& style, const std::vector<double>& widths, double wrapAt);

}  // namespace tavlo
