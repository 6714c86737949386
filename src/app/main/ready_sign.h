#pragma once

class QQuickWindow;

namespace tavlo {

class Client;

// With the environment variable TAVLO_READY_SIGN set, the game writes the line "menu ready" to the standard error
// once it has drawn a frame of the menu that takes taps: the main page, with no dialog over it. A benchmark of the
// start waits for that line.
void SayWhenReady(QQuickWindow& window, const Client& client);

}  // namespace tavlo
