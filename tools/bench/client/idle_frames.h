#pragma once

namespace tavlo::tools {

// The game as `tavlo` runs it without a server, on real time in a window without a screen: how many frames it asks
// for in ten seconds while the main page stands still, once a newcomer has chosen a name.
int IdleFrames();

}  // namespace tavlo::tools
