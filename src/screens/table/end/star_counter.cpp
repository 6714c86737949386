/*
 * Runs the viewer's stars through one timed sequence: the counter appears with the old total, the
 * points count up, then the total moves to its new value, with chimes for a gain. The coroutine
 * does not wait for its number animations, so the constants alone keep them in step.
 */
#include "screens/table/end/star_counter.h"

#include "core/texts/markup.h"
#include "core/texts/text_format.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/animations.h"

namespace tavlo {
namespace {

constexpr double secondsToAppear = 0.25;
constexpr double secondsToPoints = 0.4;
constexpr double pointsSeconds = 0.75;
constexpr double secondsToTotal = 1.7;
constexpr double totalSeconds = 1;
constexpr int chimes = 20;

}  // namespace

void StarCounter::Count(qint64 before, int receivedPoints) {
    if (receivedPoints != 0) routines.Start(Animate(before, receivedPoints));
}

void StarCounter::Hide() {
    // Stopped first, so that no running animation writes or chimes after the counter is hidden.
    routines.StopAll();
    shown = false;
    emit changed();
}

Routine StarCounter::Animate(qint64 before, int receivedPoints) {
    co_await WaitSeconds(secondsToAppear);
    const QString star = ' ' + GetEmo("star");
    shown = true;
    gain = receivedPoints > 0;
    total = Grouped(before);
    points = '0' + star;
    emit changed();

    co_await WaitSeconds(secondsToPoints);
    routines.Start(NumberAnimation(Into(points), 0, std::abs(receivedPoints), pointsSeconds,
                                   {.prefix = gain ? "+ " : "- ", .suffix = star, .grouped = true}));
    // Measured from the start of the points: they run for 0.75 seconds, then stand for 0.95 before
    // the total moves.
    co_await WaitSeconds(secondsToTotal);
    routines.Start(NumberAnimation(Into(total), before, before + receivedPoints, totalSeconds, {.grouped = true}));
    for (int chime = 0; gain && chime < chimes; ++chime) {
        audio.PlaySound("Points");
        co_await WaitSeconds(totalSeconds / chimes);
    }
}

// The returned function keeps a reference, so the field must outlive the animation; both uses pass
// members.
std::function<void(const QString&)> StarCounter::Into(QString& field) {
    return [this, &field](const QString& text) {
        field = text;
        emit changed();
    };
}

}  // namespace tavlo
