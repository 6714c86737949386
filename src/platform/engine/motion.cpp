/*
 * Animations written as routines that run across frames, with MoveTo built on Tween.
 */
#include "platform/engine/motion.h"

namespace tavlo {

Routine Tween(double seconds, std::function<void(double)> step) {
    double elapsed = 0;
    while (elapsed < seconds) {
        step(elapsed / seconds);
        // With frames of 0.4 s, a tween of 1 s steps with 0, 0.4, 0.8 and then 1; a duration of
        // zero gives just the 1.
        elapsed += co_await NextFrame();
    }
    step(1);
}

Routine MoveTo(Node node, QPointF target, double seconds) {
    return Tween(seconds, [node, target, start = node.LocalPosition()](double progress) {
        node.SetLocalPosition(start * (1 - progress) + target * progress);
    });
}

}  // namespace tavlo
