#pragma once

namespace tavlo::tools {

struct TripFigures {
    // From the tap on "Start" to the first picture of the table, on the first trip.
    double tableMs = 0;
    // The resident size of this process, with the back end in it as in the game, at the first table.
    double rssMb = 0;
    // How much more it was back on the menu after the trips than after the first.
    double rssGrowthMb = 0;
};

// A returning player of Zamrok goes by taps from the menu to a table of robots and back, `trips` times after the
// first, on the game's own objects in a window that only draws when asked to, on virtual time. A first run beforehand
// fills QML's disk cache, as an earlier start of the game would have.
TripFigures MeasureTrips(int trips);

}  // namespace tavlo::tools
