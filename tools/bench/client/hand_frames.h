#pragma once

#include <vector>

namespace tavlo::tools {

// A returning player of Zamrok sits at a table of four seats with three robots and plays one hand to its end, the
// own turns played at once by the game's own substitute. This gives the game's work in each frame of it that was
// drawn, in seconds of processor time: everything that ran since the frame before, but the drawing.
std::vector<double> HandFrames();

}  // namespace tavlo::tools
