#include "bench/client/step_meter.h"

#include "bench/measures.h"

namespace tavlo::tools {

StepMeter::StepMeter(const VirtualClock& clock) : clock(clock), framesRun(clock.FramesRun()) {}

std::function<bool()> StepMeter::Until(std::function<bool()> done) {
    stepStarted = ProcessorSeconds();
    return [this, done = std::move(done)] {
        latestStep = ProcessorSeconds() - stepStarted;
        sinceFrame += latestStep;
        if (clock.FramesRun() != framesRun) {
            framesRun = clock.FramesRun();
            frames.push_back(std::exchange(sinceFrame, 0));
        }
        const bool result = done();
        stepStarted = ProcessorSeconds();
        return result;
    };
}

void StepMeter::Count(const std::function<void()>& work) { sinceFrame += ProcessorSecondsOf(work); }

}  // namespace tavlo::tools
