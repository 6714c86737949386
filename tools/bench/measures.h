#pragma once

#include <QString>

#include <vector>

namespace tavlo::tools {

// This thread's processor time, so that a busy machine counts against the work as little as it can.
double ProcessorSeconds();
// Time on the wall, for what a player waits through.
double WallSeconds();

template <typename Work>
double ProcessorSecondsOf(const Work& work) {
    const double start = ProcessorSeconds();
    work();
    return ProcessorSeconds() - start;
}

// A size of /proc/PID/status, such as "VmRSS" or "VmHWM", in megabytes. Throws when the process has gone.
double MemoryMegabytes(const QString& pid, const QString& field);
inline double OwnMemoryMegabytes(const QString& field) { return MemoryMegabytes("self", field); }

// The value below which that share of the values lies; the middle one for 0.5. There must be at least one.
double Quantile(std::vector<double> values, double share);

}  // namespace tavlo::tools
