#pragma once

namespace tavlo::tools {

// Starts the real game again and again on one profile, on Qt's software renderer without a screen, and gives the
// median milliseconds from starting its process to its word that the menu takes taps. The first start builds the
// profile, its back end and QML's disk cache, and is not counted.
double StartMilliseconds(int starts);

}  // namespace tavlo::tools
