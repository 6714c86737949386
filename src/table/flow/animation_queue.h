#pragma once

#include <QObject>

#include <deque>

#include "core/match.h"
#include "platform/base/routine.h"

namespace tavlo {

class GraphicsController;
struct TableContext;

// A state on its way through the display: a copy, which later moves leave as it is.
using ShownMatch = std::shared_ptr<const Match>;

// Shows the match one action at a time, however many arrive at once, and falls back on drawing the live state
// whenever it cannot follow.
class AnimationQueue : public QObject {
    Q_OBJECT

public:
    AnimationQueue(const TableContext& context, GraphicsController& table);

    // The state on display; null before the first, and once the queue is stopped.
    ShownMatch curAnimMatch() const { return shown; }
    bool CaughtUp() const;

    // Queues what the display lacks of the live match. With `force` a table that is to be seen from another seat, or
    // is being played back, is drawn afresh instead.
    void OnMatchUpdated(bool force);
    // Drops the queue and brings the display to the live match. Unless forced, a deal is still animated.
    void ResetQueue(bool force);
    // Also forgets the state on display.
    void StopAnimationQueue();

signals:
    // The table did not hold what it should have.
    void Drifted();

private:
    MatchPtr Last() const { return animationQueue.empty() ? shown : animationQueue.back(); }
    bool QueueMissedStates();
    void StartRunning(bool atOnce);
    Routine RunAnimationQueue(bool atOnce);
    Routine ShowNext();
    Routine EndHand(ShownMatch last);
    double PauseAfter(const Match& state) const;

    bool CanShow(const Match& state) const;
    void UpdateGraphics(const MatchPtr& clone, bool anim, bool force);
    void NoteSeatAtDeal();
    Routine Animate(MatchPtr clone);
    void ValidateGraphics(const Match& clone);

    const TableContext& context;
    GraphicsController& table;
    std::deque<MatchPtr> animationQueue;
    MatchPtr shown;
    Seat curPerspective;
    bool running = false;
    // Each holds one routine at most. Unlike a handle, they can stop it before its first wait.
    Routines animateRoutine;
    Routines animQueueRoutine;
};

}  // namespace tavlo
