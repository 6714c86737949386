#pragma once

#include "games/common/game_table.h"
#include "games/dominoes/table/dominoes_board.h"
#include "games/dominoes/table/pass_offer.h"
#include "games/dominoes/table/tile_drag.h"

namespace tavlo::dominoes {

// The Dominoes table: the hands, the line and the boneyard, drawn at once or action by action.
class DominoesGraphics final : public GameTable {
    Q_OBJECT

public:
    explicit DominoesGraphics(const TableContext& context);

    void InitializeGraphics() override;
    void ResetGraphics(const Match& clone, bool forceClear) override;
    void ClearGraphics(bool anim, bool forceClear) override;
    void ClearTurnGraphics() override;
    bool Displays(const Match& clone) const override;
    bool GetAllowed() const override;

    Routine AnimateAction(ShownMatch clone) override;
    double GetDelay(const QString& act) const override;
    Routine RoundEndAnimation() override;
    Routine AdjacentCounter(double delay) override { return passTurn.CountDown(delay); }
    void StopAdjacentCounter() override { passTurn.EndTurn(); }

protected:
    ScoreFormat GetScoreFormat(const Match* live) const override;
    ScoreSheet GetScoreSheet(const Match& shown) const override;
    MatchOutcome GetOutcome(const Match& finished) const override;

private slots:
    void OnBoneyardPressed();

private:
    Node HandOf(Seat seat) const { return At("tiles", seat); }
    // A new tile of that seat's, lying in the middle of the table.
    Node TileFor(Seat seat, Tile tile);
    void ShowBoneyard(const DominoesMatch& match);

    Routine AnimateDeal(DominoesMatch match);
    Routine AnimatePass(Seat seat);
    void AnimateDraw(const DominoesMatch& match);
    void AnimatePlay(const DominoesMatch& match);
    // Without `anim` they are gone at once, as the table is drawn afresh.
    void HidePassMarkers(bool anim);

    const Node deck = graphics.Find("deck");
    const Node passes = graphics.Find("passes");
    DominoesBoard board{graphics.Find("middles"), tabletop};
    TileDrag drag{*this, board};
    PassOffer passTurn{*this};
};

}  // namespace tavlo::dominoes
