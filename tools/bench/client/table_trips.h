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
// first, on the game's own objects in a window that only draws when asked to, on virtual time. The game has been
// started once before, and been to a table, so that QML's disk cache and the pictures' cache are filled.
TripFigures MeasureTrips(int trips);

}  // namespace tavlo::tools
