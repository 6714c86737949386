#pragma once

#include "core/tricks/trick_match.h"
#include "games/common/cards/table_cards.h"
#include "games/common/game_table.h"
#include "games/common/tricks/trick_area.h"
#include "games/common/tricks/trick_status.h"

namespace tavlo {

// The table of a trick-taking game: the deal, the four hands and the play of the tricks. A game adds its opening
// phase, its counters and its verdicts.
class TrickTable : public GameTable {
public:
    void ResetGraphics(const Match& clone, bool forceClear) final;
    Routine AnimateAction(ShownMatch clone) final;
    bool Displays(const Match& clone) const final;
    double GetDelay(const QString& act) const override;
    Routine RoundEndAnimation() final;
    void ClearGraphics(bool anim, bool forceClear) override;
    void OnSettingUpdated(const QString& setting) final;

protected:
    using ShownTricks = std::shared_ptr<const TrickMatch>;

    // What a hand beyond the limit is called.
    static Text GoldenHand() { return {"Golden Hand", "الشوتة الذهبية"}; }

    TrickTable(const TableContext& context, bool tournamentCloth);

    // Lays the game's own QML over the cards. It gets `status` besides these properties.
    Node AddPanels(const QString& file, QVariantMap properties);
    // Null before the first deal.
    const TrickMatch* Live() const;
    ShownTricks Shown() const { return std::static_pointer_cast<const TrickMatch>(queue.curAnimMatch()); }
    Node HandOf(Seat seat) const { return At("cards", seat); }
    bool IsViewer(Seat seat) const;
    // Empty for a spectator who follows no seat.
    Node ViewersHand() const;
    // Greys the viewer's cards that may not be played now.
    void ShadeHand();
    void SortCardsGraphically();

    // The hands and the trick have been drawn afresh.
    virtual void OnReset(const TrickMatch& match) = 0;
    // The table is empty, and the cards are about to fly.
    virtual void OnDealing(const TrickMatch& match) = 0;
    virtual void OnDealt(const TrickMatch& match) = 0;
    virtual Routine AnimateBid(ShownTricks match) = 0;
    virtual void OnCardPlayed(const TrickMatch& match) = 0;
    // The player tapped a card of their hand in their turn, before the bids were in.
    virtual void OnTapWhileBidding(Card) {}

    // For the seat on turn, once the bids are in.
    virtual bool CanPlay(const TrickMatch& match, Card card) const = 0;
    virtual bool ShadesCards() const { return true; }
    // Whether the card played last comes down with force.
    virtual bool IsSlap(const TrickMatch& match) const = 0;
    // Carries one card of a trick off to its winner, where it vanishes.
    virtual void Take(CardItem& card, Seat winner);

    TableCards cards{context, tabletop};
    TrickStatus status{context.seats};

private:
    Cards DisplayOrder(const TrickMatch& match, Seat seat) const;
    Routine AnimateDeal(ShownTricks match);
    Routine AnimatePlay(ShownTricks match);
    void CollectTrick(Seat winner);
    void CurveHands();
    void OnCardTapped(CardItem* tapped);

    const TrickArea trick{context, graphics};
};

}  // namespace tavlo
