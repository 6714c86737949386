#pragma once

#include <chrono>

#include "core/texts/text.h"

namespace tavlo {

// A countdown's text, from its largest unit down to seconds: "2h 0m 15s". "Moments" once the time has come.
Text GetRemainingTimeString(std::chrono::milliseconds span);

}  // namespace tavlo
