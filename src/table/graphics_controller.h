#pragma once

#include <QObject>

#include <optional>

#include "core/texts/text.h"
#include "table/flow/animation_queue.h"
#include "table/flow/turn_countdown.h"
#include "table/pieces/tabletop.h"
#include "table/table_context.h"

namespace tavlo {

// The base of every game's table. The queue and the countdown decide what is shown when; the game draws it.
//
// No input changes what is drawn: a move is written, the live match is rebuilt, and the queue shows the new states.
// Every Match handed to a game is of its own kind.
class GraphicsController : public QObject {
    Q_OBJECT

public:
    ~GraphicsController() override;

    // Follows the live match from now on. Offline it first deals one; a stored match is left to the screen's playback.
    void Start();

    // Builds what stays on the table for the whole scene.
    virtual void InitializeGraphics() = 0;
    // Draws a state completely. Hands take their cards without moving them.
    virtual void ResetGraphics(const Match& clone, bool forceClear) = 0;
    // Shows the action that led to a state, and throws when the table does not hold what that needs. It is stopped
    // when the next state is shown.
    virtual Routine AnimateAction(ShownMatch clone) = 0;
    // Whether the table shows exactly this state. If not, or if this throws, the live match is drawn afresh.
    virtual bool Displays(const Match& clone) const = 0;
    // The seconds between showing an action of this kind and showing the next.
    virtual double GetDelay(const QString& act) const = 0;
    // Shows the result of the hand that `queue.curAnimMatch()` closes. It is stopped with the queue.
    virtual Routine RoundEndAnimation() = 0;
    // Removes the hand's cards.
    virtual void ClearGraphics(bool anim, bool forceClear) = 0;
    // Removes the previous turn's offers, before each state.
    virtual void ClearTurnGraphics() {}

    // An offer that is open for the first moments of a turn. `delay` is how long the display took to reach that turn.
    virtual Routine AdjacentCounter(double delay);
    virtual void StopAdjacentCounter() {}

    // Whether the player may act now.
    virtual bool GetAllowed() const;
    // Nothing while the player may talk; else the reason why not.
    virtual std::optional<Text> CanCommunicate() const { return std::nullopt; }
    virtual void OnCancelSelection() {}
    virtual void OnSettingUpdated(const QString& /*setting*/) {}

    virtual void FormatScoreboard() = 0;
    virtual void UpdateScoreboard(const Match& shown) = 0;
    virtual void ShowEndPanel(const Match& finished) = 0;

    const TableContext context;
    Tabletop tabletop{context.stage, context.clock, context.random};
    AnimationQueue queue{context, *this};
    TurnCountdown countdown{context, *this};

protected:
    explicit GraphicsController(const TableContext& context) : context(context) {}
};

}  // namespace tavlo
