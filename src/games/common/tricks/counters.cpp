/*
 * Changes the shown numbers at once or over one second, and tells QML after each step. Both ways
 * first stop a count that is still running, as it would go on overwriting the new values.
 */
#include "games/common/tricks/counters.h"

#include <cmath>

#include "platform/engine/motion.h"

namespace tavlo {

namespace {

constexpr double countSeconds = 1;

}  // namespace

void Counters::Set(const QList<int>& numbers) {
    routines.StopAll();
    values = numbers;
    emit changed();
}

void Counters::CountTo(const QList<int>& numbers) {
    routines.StopAll();
    if (numbers == values) return;
    // Starts from a copy of the current values, so a count cut short at 4 on its way to 10
    // continues from 4. The new list must be at least as long as the old, as one index reads both.
    routines.Start(Tween(countSeconds, [this, start = values, numbers](double progress) {
        for (int i = 0; i < values.size(); ++i) values[i] = qRound(std::lerp(start[i], numbers[i], progress));
        emit changed();
    }));
}

void Counters::SetShown(bool show) {
    shown = show;
    emit changed();
}

}  // namespace tavlo
