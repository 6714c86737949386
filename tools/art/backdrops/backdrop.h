#pragma once

#include "job.h"

#include <span>

namespace tavlo::art {

class Canvas;

struct Backdrop {
    // A picture that the game never downloads is built in at full size.
    enum class BuiltIn { Small, Full };

    int number;
    void (*paint)(Canvas&);
    BuiltIn builtIn = BuiltIn::Small;
};

// `name` is the file's, with %1 for the picture's number.
Jobs BackdropJobs(std::span<const Backdrop> backdrops, const QString& name, const Folders& folders);

}  // namespace tavlo::art
