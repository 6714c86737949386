#pragma once

#include "core/match.h"
#include "core/tricks/trick_actions.h"

namespace tavlo {

struct TrickSettings;

// What the matches of Whist and Hearts share. A hand is a deal, one bid from each seat, and thirteen tricks.
class TrickMatch : public Match {
public:
    // A quick hand is decided by the first score.
    static constexpr int quickHandScore = 1;

    Seat ActualTurn() const final { return RoundOver() ? firstTurn : turn; }
    bool Excluded(Seat) const final { return false; }
    void UpdateWithAction(const Action& act) final;
    Seat PrevTurn() const final;
    QString ActionName() const final;
    QString UpdateText() const final;

    // All four seats have bid, so cards may be played.
    virtual bool BiddingOver() const = 0;

    int maxScore = 0;   // a total this far from zero ends the match
    int handLimit = 0;  // 0 for none
    TrickAction action = TrickAction::None;
    Card update;       // the card played last
    Seat declarer{0};  // leads the first trick
    Seat led{0};       // leads the trick in progress
    Seat prevLed{0};   // led the last completed trick
    // The suit of the hand's first card, once that is played. Only in Whist does it beat the others.
    std::optional<Suit> trump;
    Hands cards{};
    Cards middles;      // the trick in progress, in playing order
    Cards prevMiddles;  // the last completed trick

protected:
    TrickMatch(const Value& node, const TrickSettings& settings);

    // Forgets the game's own record of the previous hand.
    virtual void OnDeal() = 0;
    virtual void ApplyBid(qint64 payload) = 0;
    // Throws unless the seat on turn holds the card.
    virtual void ApplyPlay(Card card) = 0;
    virtual QString BidText() const = 0;

    void OpenPlay(Seat leader);
    // Moves a card of the seat on turn into the trick. When that completes the trick, it goes to `prevMiddles`, its
    // winner is on turn, and the result is true.
    bool LayCard(Card card, std::optional<Suit> winningSuit);

    bool AllCardsPlayed() const;
    // The current hand is finished, and was the last one that the limit allows or a later one.
    bool HandLimitReached() const;
    bool ScoreLimitReached(std::span<const int> totals) const;
    // Adds a finished hand to `rounds` and `scores`: one score for each seat, or for each team.
    void AddRound(std::span<const int> handScores);

private:
    void Deal(const DealOrder& order);
};

}  // namespace tavlo
