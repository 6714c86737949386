#pragma once

#include "core/seat.h"
#include "platform/engine/node.h"

namespace tavlo {

struct TableContext;

// Where the cards of the trick in progress lie: on one pile, or each before its player, as "spaced_middles" says.
class TrickArea {
public:
    TrickArea(const TableContext& context, const Node& graphics) : context(context), graphics(graphics) {}

    // The container for this seat's card.
    Node PlaceOf(Seat seat) const;
    // The cards of the trick once all four lie here; else none.
    std::vector<Node> Completed() const;
    // Moves the cards of a trick that `led` began to where they now belong.
    void Rearrange(Seat led) const;
    void Slap(Seat seat) const;
    void Clear(bool anim) const;

private:
    bool Spaced() const;
    Node Pile() const { return graphics.Find("middles"); }
    Node Spot(Seat seat) const;
    // In playing order.
    std::vector<Node> CardsFrom(Seat led) const;

    const TableContext& context;
    const Node graphics;
};

}  // namespace tavlo
