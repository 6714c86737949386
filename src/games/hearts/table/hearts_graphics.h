#pragma once

#include "games/common/tricks/counters.h"
#include "games/common/tricks/trick_table.h"
#include "games/hearts/table/passing.h"

namespace tavlo::hearts {

class HeartsMatch;

// The trick table with a pass, and with each seat's point cards left on view.
class HeartsGraphics final : public TrickTable {
public:
    explicit HeartsGraphics(const TableContext& context);

    void InitializeGraphics() override;
    void ClearGraphics(bool anim, bool forceClear) override;
    void ClearTurnGraphics() override;
    double GetDelay(const QString& act) const override;
    // Also that no panel is open.
    bool GetAllowed() const override;

private:
    void OnReset(const TrickMatch& match) override;
    void OnDealing(const TrickMatch& match) override;
    void OnDealt(const TrickMatch& match) override { PromptFor(match); }
    Routine AnimateBid(ShownTricks match) override;
    void OnCardPlayed(const TrickMatch& match) override;
    void OnTapWhileBidding(Card card) override;

    bool CanPlay(const TrickMatch& match, Card card) const override;
    // The first heart, and the queen of spades.
    bool IsSlap(const TrickMatch& match) const override;
    void Take(CardItem& card, Seat winner) override;

    ScoreFormat GetScoreFormat(const Match* live) const override;
    ScoreSheet GetScoreSheet(const Match& shown) const override;
    MatchOutcome GetOutcome(const Match& finished) const override;

    void PromptFor(const TrickMatch& match);
    void MarkSelected(const std::function<bool(Card)>& isSelected);
    void SendPass();
    void GatherPass(const HeartsMatch& match);
    void ExchangePasses(const HeartsMatch& match);
    void FinishExchange();
    QList<int> PointsOnScreen(const TrickMatch& match) const;

    Passing passing;
    Counters heartCounts{context.clock, seatCount};
    // The passed cards have changed hands, but are not sorted in yet.
    bool exchanging = false;
};

}  // namespace tavlo::hearts
