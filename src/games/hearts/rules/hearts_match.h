#pragma once

#include "core/tricks/trick_match.h"
#include "core/tricks/trick_settings.h"
#include "games/hearts/rules/pass.h"
#include "games/hearts/rules/summary.h"

namespace tavlo::hearts {

inline constexpr TrickSettings settings{
    .lowestScoreLimit = 21, .scoreLimitStep = 10, .defaultTime = 10, .longestTime = 20};

// Four seats, each for itself, avoid the hearts and the queen of spades. The highest total wins.
// `prevMiddles` holds a completed trick only until the next card is played.
class HeartsMatch final : public TrickMatch {
public:
    explicit HeartsMatch(const Value& node);

    MatchPtr Clone() const override { return std::make_shared<HeartsMatch>(*this); }
    void CopyScores(const Match& other) override;
    // Whichever limit is reached, play goes on while the two best totals are equal.
    bool Over(bool addSummary) const override;
    bool RoundOver() const override { return AllCardsPlayed() || FirstHandIsVoid(); }
    qint64 CreateSummary() const override { return Summarise().Pack(); }
    bool BiddingOver() const override { return std::ssize(playersDees) == seatCount; }

    // The current hand.
    std::map<Seat, Dees> playersDees;
    Hands heartsEaten{};         // the point cards that each seat has taken
    PerSeat<int> heartCounts{};  // and their points
    bool heartsBroken = false;
    bool heartsJustBroken = false;  // the last card was the first heart
    Seat currQueenEater;

    // The finished hands.
    PerSeat<int> heartlessRounds{};  // how many each seat ended without a point
    std::vector<Seat> queenEaters;   // never the current hand's, even when `rounds` has it already

private:
    void OnDeal() override;
    void ApplyBid(qint64 payload) override;
    void ApplyPlay(Card card) override;
    // The ids that each seat has passed: "12,5,40,37|||".
    QString BidText() const override;

    void ExchangeDees();
    void TakeTrick(Seat winner);
    bool FirstHandIsVoid() const;
    Summary Summarise() const;
    void Count(const Summary& summary);
};

}  // namespace tavlo::hearts
