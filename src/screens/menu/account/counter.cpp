/*
 * Tweens the shown number from where it stands to each new target, so an interrupted count goes on
 * without a jump.
 */
#include "screens/menu/account/counter.h"

#include <cmath>

#include "platform/engine/motion.h"

namespace tavlo {

void Counter::CountTo(int value) {
    if (std::exchange(target, value) == value) return;
    routines.StopAll();
    routines.Start(Tween(seconds, [this, from = shown](double progress) {
        shown = static_cast<int>(std::lerp(from, target, progress));
        emit changed();
    }));
}

}  // namespace tavlo
