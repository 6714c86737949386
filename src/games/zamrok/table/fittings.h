#pragma once

#include "core/seat.h"
#include "platform/base/routine.h"
#include "platform/engine/node.h"

namespace tavlo {
struct TableContext;
}

namespace tavlo::zamrok {

class ZamrokMatch;

// What stands on the table besides its cards: the deck, the pile's marks, the minimum meld, the sort button and the
// vote on a deal.
class Fittings {
public:
    Fittings(const TableContext& context, const Node& graphics);

    void Clear();

    void ShowDeck(const ZamrokMatch& match) const;
    void InviteDraw(bool invited) const { deck.Set("inviting", invited); }
    void ShowPlaceholder(bool shown) const;
    // The shock wave from under a card on the pile.
    void Slap(const Node& card) const;
    void ShowMinMeld(const ZamrokMatch& match, bool anim);
    // For whoever has a hand in view.
    void ShowSort() const;

    void ShowVote(Seat voter, bool hak) const;
    bool ShowsVote(Seat voter) const;
    void HideVotes() const;
    void OfferVote(bool offered) const;
    bool OffersVote() const;

    const Node deck;

private:
    Node Bubble(Seat voter) const;

    const TableContext& context;
    Node placeholder;
    Node slap;
    Node minMeld;
    Node sort;
    Node bids;
    Node bidding;
    Routines counting;
};

}  // namespace tavlo::zamrok
