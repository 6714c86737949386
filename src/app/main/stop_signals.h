#pragma once

namespace tavlo {

// Makes Ctrl+C and SIGTERM close the game as its window's button does, so that nothing unsaved is lost. A second
// one ends it at once.
void QuitOnStopSignals();

}  // namespace tavlo
