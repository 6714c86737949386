#include "bench/measures.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace tavlo::tools {
namespace {

constexpr double nanosecondsPerSecond = 1e9;

double SecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / nanosecondsPerSecond;
}

}  // namespace

double ProcessorSeconds() { return SecondsOn(CLOCK_THREAD_CPUTIME_ID); }

double WallSeconds() { return SecondsOn(CLOCK_MONOTONIC); }

double MemoryMegabytes(const QString& pid, const QString& field) {
    constexpr double kilobytesPerMegabyte = 1024;
    QFile status("/proc/" + pid + "/status");
    const QString text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    const auto size = QRegularExpression(field + R"(:\s*(\d+) kB)").match(text);
    if (!size.hasMatch()) throw std::runtime_error("The process has gone");
    return size.captured(1).toDouble() / kilobytesPerMegabyte;
}

double Quantile(std::vector<double> values, double share) {
    if (values.empty()) throw std::logic_error("A quantile of nothing");
    const auto position = values.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(values.size() - 1) * share);
    std::ranges::nth_element(values, position);
    return *position;
}

}  // namespace tavlo::tools
