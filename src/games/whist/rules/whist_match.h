#pragma once

#include "core/tricks/trick_match.h"
#include "core/tricks/trick_settings.h"
#include "games/whist/rules/calls.h"
#include "games/whist/rules/summary.h"

namespace tavlo::whist {

inline constexpr TrickSettings settings{
    .lowestScoreLimit = 10, .scoreLimitStep = 5, .defaultTime = 15, .longestTime = 30};

// Seats 0 and 2 play seats 1 and 3. The last seat to call a number declares, and the suit that it leads is trump.
// `scores` has two entries, and the first two lists of `rounds` go with them: one for each team.
class WhistMatch final : public TrickMatch {
public:
    explicit WhistMatch(const Value& node);

    MatchPtr Clone() const override { return std::make_shared<WhistMatch>(*this); }
    bool Over(bool addSummary) const override;
    bool RoundOver() const override { return PassedOut() || AllCardsPlayed(); }
    qint64 CreateSummary() const override { return Summarise().Pack(); }
    bool BiddingOver() const override { return std::ssize(bids) >= seatCount; }

    // The calls that were made before this seat's own.
    CallSpan CallsBefore(Seat seat) const;

    Calls bids;  // starting with `firstTurn`
    PerTeam tricks{};

private:
    void OnDeal() override;
    void ApplyBid(qint64 payload) override;
    void ApplyPlay(Card card) override;
    // The number, or for a pass the text key "pass".
    QString BidText() const override;

    bool PassedOut() const;
    int GetScore(int team) const;
    Summary Summarise() const;
    [[noreturn]] void ThrowNotHeld(Card card) const;
};

}  // namespace tavlo::whist
