#pragma once

#include "games/common/tricks/trick_table.h"
#include "games/whist/table/calling.h"
#include "games/whist/table/teams.h"

namespace tavlo::whist {

// The trick table with calls, a contract and two teams.
class WhistGraphics final : public TrickTable {
public:
    explicit WhistGraphics(const TableContext& context);

    void InitializeGraphics() override;
    void ClearGraphics(bool anim, bool forceClear) override;
    void ClearTurnGraphics() override { calling.Withdraw(); }
    // Partners must not signal their hands while they call.
    std::optional<Text> CanCommunicate() const override;

private:
    void OnReset(const TrickMatch& match) override;
    void OnDealing(const TrickMatch& match) override;
    void OnDealt(const TrickMatch&) override { OfferCalls(); }
    Routine AnimateBid(ShownTricks match) override;
    void OnCardPlayed(const TrickMatch& match) override;

    bool CanPlay(const TrickMatch& match, Card card) const override;
    bool ShadesCards() const override;
    // A trump on a trick that another suit led.
    bool IsSlap(const TrickMatch& match) const override;

    ScoreFormat GetScoreFormat(const Match* live) const override;
    ScoreSheet GetScoreSheet(const Match& shown) const override;
    MatchOutcome GetOutcome(const Match& finished) const override;

    bool MayCall() const { return GetAllowed() && !Live()->BiddingOver(); }
    void OfferCalls();
    void SendCall(int call);

    Calling calling{context.seats, context.prefs};
    Teams teams{context.seats, context.clock};
};

}  // namespace tavlo::whist
