#include "table/flow/animation_queue.h"

#include <QScopedValueRollback>

#include "core/banners.h"
#include "platform/base/log.h"
#include "rooms/seat_map.h"
#include "rooms/table_state.h"
#include "table/flow/missed_states.h"
#include "table/graphics_controller.h"
#include "table/table_host.h"

namespace tavlo {
namespace {

constexpr double pauseBeforeHandEnd = 1.5;
constexpr double pauseBetweenHands = 0.75;

bool IsDeal(const Match& state) { return state.a == 1; }

// The write that ends a match deals the next one's first hand, which is read as part of the old match until the seats
// fill. The same hand and action then stand for another state, with the new match's opener on turn.
bool SameState(const Match& shown, const Match& live) { return shown == live && shown.curMatch == live.curMatch; }

}  // namespace

AnimationQueue::AnimationQueue(const TableContext& context, GraphicsController& table)
    : context(context), table(table), animateRoutine(context.clock), animQueueRoutine(context.clock) {}

bool AnimationQueue::CaughtUp() const { return shown && context.state.match && *shown == *context.state.match; }

void AnimationQueue::OnMatchUpdated(bool force) {
    const MatchPtr live = context.state.match;
    if (!live) return;
    const bool reset = force && (context.seats.GetGraphicalIndex() != curPerspective || context.state.isWatching);
    TAVLO_DEBUG() << "[QUEUE] live=" << live->ToString() << " force=" << reset << " queue=" << animationQueue.size();
    context.host.SetupTagsMini();

    const bool opensMatch = IsDeal(*live) && live->H() == 0;
    if (reset || opensMatch || !QueueMissedStates()) return ResetQueue(reset);
    // Offline the move was written from inside a tap or a drop, which has to finish before its card flies.
    StartRunning(false);
}

void AnimationQueue::ResetQueue(bool force) {
    const MatchPtr live = context.state.match;
    if (!live) return;
    if (const MatchPtr last = Last(); !force && last && SameState(*last, *live)) return ValidateGraphics(*last);

    TAVLO_DEBUG() << "[QUEUE] RESET live=" << live->ToString() << " force=" << force;
    StopAnimationQueue();
    if (!CanShow(*live)) return;
    if (force || !IsDeal(*live)) return UpdateGraphics(live->Clone(), false, force);
    animationQueue.push_back(live->Clone());
    StartRunning(true);
}

void AnimationQueue::StopAnimationQueue() {
    animQueueRoutine.StopAll();
    running = false;
    shown.reset();
    animationQueue.clear();
}

bool AnimationQueue::QueueMissedStates() {
    const MatchPtr last = Last();
    if (!last) return false;
    try {
        const auto states = MissedStates(*last, *context.state.match, context.state.isWatching);
        if (states) animationQueue.insert(animationQueue.end(), states->begin(), states->end());
        return states.has_value();
    } catch (const std::exception& error) {
        TAVLO_DEBUG() << "[QUEUE] the actions do not replay: " << error.what();
        return false;
    }
}

void AnimationQueue::StartRunning(bool atOnce) {
    if (running || animationQueue.empty()) return;
    running = true;
    animQueueRoutine.Start(RunAnimationQueue(atOnce));
}

Routine AnimationQueue::RunAnimationQueue(bool atOnce) {
    if (!atOnce) co_await NextFrame();
    try {
        while (context.state.room && !animationQueue.empty()) co_await ShowNext();
        running = false;
    } catch (const std::exception& error) {
        // With nothing on display, the next update draws the live match.
        qCWarning(logTavlo) << "The table could not show a state:" << error.what();
        StopAnimationQueue();
    }
}

Routine AnimationQueue::ShowNext() {
    const MatchPtr state = animationQueue.front();
    animationQueue.pop_front();
    if (!CanShow(*state)) {
        // The next match has begun, or this one was called off. Either way all that is queued is stale.
        StopAnimationQueue();
        ResetQueue(false);
        co_return;
    }

    UpdateGraphics(state, true, false);
    if (state->RoundOver()) {
        co_await EndHand(state);
    } else {
        co_await WaitSeconds(PauseAfter(*state));
    }
}

Routine AnimationQueue::EndHand(ShownMatch last) {
    co_await WaitSeconds(pauseBeforeHandEnd);
    co_await table.RoundEndAnimation();
    const bool matchOver = last->Over(false);
    if (matchOver) context.host.DisplayEndMenu(*last);
    table.ClearGraphics(true, false);
    if (matchOver) {
        StopAnimationQueue();
    } else {
        co_await WaitSeconds(pauseBetweenHands);
    }
}

// The player's own move is never held back by the pause of the one before.
double AnimationQueue::PauseAfter(const Match& state) const {
    const Seat own = context.seats.GetRealIndex();
    const Match* live = context.state.match.get();
    const bool ownTurn = CaughtUp() && own.IsValid() && live->turn == own && !live->inactivePlayers[own];
    return ownTurn ? 0 : table.GetDelay(state.ActionName());
}

// The write that ends a match also records the start of the next, so its last states have a lower `m` than the live
// match. They are shown only while the room waits.
bool AnimationQueue::CanShow(const Match& state) const {
    const TableState& now = context.state;
    if (!now.online) return true;
    if (!now.room || !now.match) return false;
    return now.room->Running() ? state.m == now.match->m : state.m < now.match->m;
}

void AnimationQueue::UpdateGraphics(const MatchPtr& clone, bool anim, bool force) {
    TAVLO_DEBUG() << "[GRAPHICS] act=" << clone->ActionName() << " m=" << clone->m << " anim=" << anim;
    animateRoutine.StopAll();
    shown = clone;
    shown->isAnimating = anim;
    curPerspective = context.seats.GetGraphicalIndex();
    if (context.state.online && IsDeal(*clone)) NoteSeatAtDeal();

    table.ClearTurnGraphics();
    context.host.SetupTags(*clone);
    table.UpdateScoreboard(*clone);
    if (!context.state.isWatching) table.countdown.StartCountDown(anim);

    context.host.SetRefreshEnabled(!anim);
    if (anim) {
        animateRoutine.Start(Animate(clone));
    } else {
        const QScopedValueRollback atOnce(table.tabletop.immediate, true);
        table.ResetGraphics(*clone, force);
    }
}

// A spectator who has looked into a hand stays silent until one is dealt that they do not see.
void AnimationQueue::NoteSeatAtDeal() {
    TableState& state = context.state;
    state.mySeat = context.seats.GetRealIndex();
    const bool seesHand = !state.mySeat.IsValid() && state.perspective.IsValid();
    if (std::exchange(state.commDisabled, seesHand) && !seesHand)
        context.banners.ShowBanner({"You can now sit and communicate", "يمكنك الان الجلوس و التواصل"});
}

Routine AnimationQueue::Animate(MatchPtr clone) {
    bool success = true;
    try {
        co_await table.AnimateAction(clone);
    } catch (const std::exception& error) {
        TAVLO_DEBUG() << "[GRAPHICS] the animation failed: " << error.what();
        success = false;
    }
    clone->isAnimating = false;
    context.host.SetRefreshEnabled(true);
    if (!success) {
        emit Drifted();
        ResetQueue(false);
    } else if (!context.state.isWatching) {
        ValidateGraphics(*clone);
    }
}

void AnimationQueue::ValidateGraphics(const Match& clone) {
    if (!shown || *shown != clone || shown->isAnimating) return;
    try {
        if (table.Displays(clone)) return;
    } catch (const std::exception& error) {
        TAVLO_DEBUG() << "[VALIDATE] " << error.what();
    }
    emit Drifted();
    ResetQueue(true);
}

}  // namespace tavlo
