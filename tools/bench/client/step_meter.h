#pragma once

#include <functional>
#include <vector>

#include "platform/base/virtual_clock.h"

namespace tavlo::tools {

// Times the game's work on virtual time, step by step, on this thread's processor clock. A step is what runs between
// two calls of the condition that a wait asks after each step: timers, perhaps a frame, Qt's posted events and the
// layouts. What the condition itself does is left out, but for the work that it hands to Count.
class StepMeter {
public:
    explicit StepMeter(const VirtualClock& clock);

    // A condition for VirtualTime::WaitUntil that times each step before it asks `done`.
    std::function<bool()> Until(std::function<bool()> done);
    // Runs game code on behalf of the bench, and adds its time to that of the coming frame.
    void Count(const std::function<void()>& work);

    // The seconds of work between one frame and the next, including the later one, for each frame so far.
    const std::vector<double>& Frames() const { return frames; }
    // The seconds of the step that ended when the condition was last asked.
    double LatestStep() const { return latestStep; }

private:
    const VirtualClock& clock;
    std::uint64_t framesRun;
    std::vector<double> frames;
    double sinceFrame = 0;
    double latestStep = 0;
    double stepStarted = 0;
};

}  // namespace tavlo::tools
