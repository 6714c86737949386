/*
 * Ties the parts of the Zamrok table together by reference, with the table itself as their owner.
 * The public parts are the ones that cards reach through their controller and that the QML side is
 * given. Members are built in the order they are declared, so each part stands below those it is
 * handed: the window before the moves, the moves before the selection, and the painter and
 * animator after them all.
 */
#pragma once

#include "games/common/game_table.h"
#include "games/zamrok/table/action_animator.h"
#include "games/zamrok/table/fifty_window.h"
#include "games/zamrok/table/fittings.h"
#include "games/zamrok/table/meld_selection.h"
#include "games/zamrok/table/own_hand.h"
#include "games/zamrok/table/player_moves.h"
#include "games/zamrok/table/table_painter.h"
#include "games/zamrok/table/table_pieces.h"

namespace tavlo::zamrok {

// The Zamrok table: it owns the parts that draw it and take the player's input, and answers the queue with them.
class ZamrokGraphics final : public GameTable {
public:
    explicit ZamrokGraphics(const TableContext& context);

    void InitializeGraphics() override;
    void ResetGraphics(const Match& clone, bool forceClear) override;
    Routine AnimateAction(ShownMatch clone) override;
    bool Displays(const Match& clone) const override;
    double GetDelay(const QString& act) const override;
    Routine RoundEndAnimation() override;
    void ClearGraphics(bool anim, bool forceClear) override;
    void ClearTurnGraphics() override;

    // The window for a fifty doubles as the counter that the base class starts and stops.
    Routine AdjacentCounter(double delay) override { return fifty.Open(delay); }
    void StopAdjacentCounter() override { fifty.Close(); }

    void OnCancelSelection() override { selection.ClearSelection(); }
    void OnSettingUpdated(const QString& setting) override;
    void UpdateScoreboard(const Match& shown) override;

    // Several parts get the table while it is still being built, so their constructors must not
    // touch members declared further down.
    TablePieces pieces{context, tabletop, graphics};
    FiftyWindow fifty{*this, graphics.Find("fifty")};
    PlayerMoves moves{*this, fifty};
    MeldSelection selection{moves, graphics.Find("meldOptions")};
    OwnHand ownHand{context, pieces};

private:
    ScoreFormat GetScoreFormat(const Match* live) const override;
    ScoreSheet GetScoreSheet(const Match& shown) const override;
    MatchOutcome GetOutcome(const Match& finished) const override;
    // What a round's end has to sweep up after a fifty. Both fields stay empty when there was
    // none.
    struct Celebration {
        Node confetti;
        RoutineHandle badge;
    };
    Celebration CelebrateFifty(const ZamrokMatch& ended);

    Fittings fittings{context, graphics};
    TablePainter painter{*this, pieces, fittings, ownHand};
    ActionAnimator animator{*this, pieces, fittings, ownHand, selection};
    // Declared last and so destroyed first, before the parts that its routines may use.
    Routines routines{context.clock};
};

}  // namespace tavlo::zamrok
