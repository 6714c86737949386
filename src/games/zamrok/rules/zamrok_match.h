#pragma once

#include <optional>

#include "core/match.h"
#include "games/zamrok/rules/match_settings.h"
#include "games/zamrok/rules/melds.h"
#include "games/zamrok/rules/update.h"

namespace tavlo::zamrok {

struct Move;

// A match of Zamrok. It carries out any action that can be carried out and throws for the others, after which it is
// partly updated; whether an action is allowed is judged in legality.h.
class ZamrokMatch final : public Match, public MatchSettings {
public:
    // The total of a seat that takes no part, high enough never to be in play or to win.
    static constexpr int excludedTotal = 1000;

    explicit ZamrokMatch(const Value& node);

    Seat ActualTurn() const override { return RoundOver() ? firstTurn : turn; }
    MatchPtr Clone() const override { return std::make_shared<ZamrokMatch>(*this); }
    bool Excluded(Seat seat) const override;
    void UpdateWithAction(const Action& act) override;
    bool Over(bool addSummary) const override;
    bool RoundOver() const override;
    Seat PrevTurn() const override;
    qint64 CreateSummary() const override;
    QString ActionName() const override { return EventName(action); }
    QString UpdateText() const override { return update.ToString(); }

    bool InPlay(Seat seat) const { return scores[seat.Index()] < elimination; }
    // The nearest seat in play in a direction, 1 or -1; the seat itself when there is no other.
    Seat NextInPlay(Seat seat, int direction = 1) const;

    bool VotingFinished() const;
    // The seat that casts the vote with this index in `bids`.
    Seat Voter(int index) const;

    // The hand of the seat on turn.
    const Cards& Hand() const { return cards[turn]; }
    // The card that the seat on turn took from the pile and has not put back.
    std::optional<CardId> TakenDiscard() const { return discard ? std::nullopt : prevDiscard; }

    int LowestTotal() const;
    int TeamTotal(Seat seat) const { return scores[seat.Index()] + scores[seat.Partner().Index()]; }
    bool IsDraw() const;

    Event action = Event::none;
    Update update;

    PerSeat<Cards> cards{};
    PerSeat<Melds> melds{};             // as they stood when this turn began
    PerSeat<Melds> curMelds{};          // as they stand now
    Cards deck;                         // top first
    std::optional<CardId> discard;      // the top of the pile, unless it was taken
    std::optional<CardId> prevDiscard;  // the card last put on the pile
    bool drew = false;
    bool drewDiscard = false;
    bool fifty = false;  // the last draw took the pile's card as a fifty
    int minMeld = 0;
    PerSeat<int> penalties{};
    std::vector<int> bids;  // the votes on this deal: 1 to play it, 0 for a new one

private:
    void AddRound(const PerSeat<int>& points);
    int SeatsInPlay() const;

    void ApplyDeal(Cards dealt);
    void ApplyVote(bool hak);
    void ApplyDrawDeck();
    void ApplyDrawDiscard(bool isFifty);
    void ApplyMeld(const Meld& meld);
    void ApplyRemoveMeld(int index);
    void ApplyAddToMeld(const Move& move);
    void ApplyRemoveFromMeld(const Move& move);
    void ApplyDiscard(CardId card, bool invalid);
    void UndoAdditionsToOthers();
    void ReturnToHand(const Cards& melded);
    void EndTurn();
    void AddTime(float seconds);
    void Record(Update done);
};

// Throws for a match of another game.
inline const ZamrokMatch& AsZamrok(const Match& match) { return dynamic_cast<const ZamrokMatch&>(match); }

}  // namespace tavlo::zamrok
