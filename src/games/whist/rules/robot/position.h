#pragma once

#include "games/whist/rules/robot/card_queries.h"

namespace tavlo::whist {

// The table as the robot sees it when it is to play a card, which is with every hand open.
struct Position {
    const Hands& hands;
    const Cards& trick;
    Seat seat;
    Suit trump;  // at the opening lead, the suit that the robot means to make trump

    const Cards& Mine() const { return hands[seat]; }
    const Cards& Next() const { return hands[seat.Next()]; }
    const Cards& Partner() const { return hands[seat.Partner()]; }
    const Cards& Previous() const { return hands[seat.Previous()]; }

    Card Highest(Suit suit) const { return BestOfColor(Mine(), suit); }
    Card Lowest(Suit suit) const { return MinOfColor(Mine(), suit); }
    int Trumps(const Cards& hand) const { return GetSuitLength(hand, trump); }
    int OpponentsTrumps() const { return Trumps(Next()) + Trumps(Previous()); }
    // The hand has the highest card of the suit that is still out.
    bool HoldsMaster(const Cards& hand, Suit suit) const { return Holds(hand, BestOfColorAll(hands, suit)); }
    // The hand has more trumps than the opponents' average, and they have some left to draw.
    bool OutlastsOpponents(const Cards& hand) const {
        return OpponentsTrumps() > 0 && Trumps(hand) > (OpponentsTrumps() + 1) / 2;
    }

    // The rest is for a trick that has been led to.

    Suit Led() const { return trick.front().GetSuit(); }
    bool IsThirdToPlay() const { return trick.size() == 2; }
    // What the seat has played to the trick; none while it is still to play.
    Card PlayedBy(Seat other) const;
    int ValueInTrick(Card card) const { return GetValueWithColor(card, Led(), trump); }
    // The cheapest card of the led suit that is worth more than `value`, else the lowest one.
    Card BeatOrDuck(int value) const;
};

// Some rule's card in the first suit for which the rule has one.
template <class Rule>
Card InFirstSuit(Rule rule) {
    for (const Suit suit : allSuits) {
        if (const Card card = rule(suit); card.IsValid()) return card;
    }
    return Card::None();
}

// The first of these that is a card.
Card FirstOf(std::initializer_list<Card> choices);

}  // namespace tavlo::whist
