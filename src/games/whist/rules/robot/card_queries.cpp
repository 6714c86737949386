/*
 * Answers the robot's questions about who holds which cards. Picks from a single hand go through
 * Cheapest, with a filter and a cost; searches over all four hands go through
 * BestOfColorAllWithout. When no card qualifies, both give an invalid card, which callers have to
 * expect.
 */
#include "games/whist/rules/robot/card_queries.h"

namespace tavlo::whist {

namespace {

// The first card with the lowest cost among those that qualify.
Card Cheapest(const Cards& hand, auto qualifies, auto cost) {
    Card found;
    for (const Card card : hand) {
        if (qualifies(card) && (!found.IsValid() || cost(card) < cost(found))) found = card;
    }
    return found;
}

auto OfSuit(Suit suit) {
    return [suit](Card card) { return card.GetSuit() == suit; };
}

int Strength(Card card) { return GetValue(card, std::nullopt); }

}  // namespace

Card BestOfColor(const Cards& hand, Suit suit) {
    // The strength is negated, so the lowest cost belongs to the highest card.
    return Cheapest(hand, OfSuit(suit), [](Card card) { return -Strength(card); });
}

Card MinOfColor(const Cards& hand, Suit suit) { return Cheapest(hand, OfSuit(suit), Strength); }

Card MinCardInHand(const Cards& hand, Suit trump) {
    const auto any = [](Card) { return true; };
    return Cheapest(hand, any, [trump](Card card) { return GetValue(card, trump); });
}

Card MinCardAbove(const Cards& hand, Suit suit, Suit trump, int value) {
    // A hand that holds the suit has to follow it; only one without it may win with a trump.
    const Suit played = HasColor(hand, suit) ? suit : trump;
    const auto wins = [=](Card card) { return card.GetSuit() == played && GetValue(card, trump) > value; };
    return Cheapest(hand, wins, Strength);
}

Card BestOfColorAllWithout(const Hands& hands, Suit suit, const Cards& exclusions) {
    Card best;
    for (const Cards& hand : hands) {
        for (const Card card : hand) {
            if (card.GetSuit() == suit && Strength(card) > Strength(best) && !Holds(exclusions, card)) best = card;
        }
    }
    return best;
}

Card BestOfColorAll(const Hands& hands, Suit suit) { return BestOfColorAllWithout(hands, suit, {}); }

Card NextBestOfColorAll(const Hands& hands, Suit suit) { return TopOfColorAll(hands, suit, 2).back(); }

Cards TopOfColorAll(const Hands& hands, Suit suit, int count) {
    // Each card found is excluded from the next search. When the suit runs out, invalid cards fill
    // the remaining places, so top[place] stays in range for any place below count.
    Cards top;
    while (std::ssize(top) < count) top.push_back(BestOfColorAllWithout(hands, suit, top));
    return top;
}

Cards PairHolding(const Hands& hands, Seat seat, Suit suit) {
    Cards holding = GetCardsOfColor(hands[seat], suit);
    std::ranges::copy_if(hands[seat.Partner()], std::back_inserter(holding), OfSuit(suit));
    return holding;
}

int GetAssuredEats(const Cards& holding) {
    // The holding must be of one suit, as only numbers are compared. Numbers 13, 12 and 10 give 2,
    // since the missing 11 stops the count.
    int eats = 0;
    while (std::ranges::count(holding, cardsPerSuit - eats, &Card::GetNumber) > 0) ++eats;
    return eats;
}

int GetTotalValue(const Cards& hand, Suit trump) {
    int total = 0;
    for (const Card card : hand) total += GetValue(card, trump);
    return total;
}

}  // namespace tavlo::whist
