/*
 * Answers questions about hands and tricks without keeping any state. The strength functions build
 * on each other: WinningPosition ranks the cards by GetValueWithColor, which passes the led suit
 * and trumps on to GetValue.
 */
#include "core/tricks/trick.h"

namespace tavlo {

namespace {

// Keeps trumps on top while card numbers run from 1 to below 20: a trump numbered 2 counts 40.
constexpr int trumpFactor = 20;

}  // namespace

int GetSuitLength(const Cards& hand, Suit suit) {
    return static_cast<int>(std::ranges::count(hand, suit, &Card::GetSuit));
}

Cards GetCardsOfColor(const Cards& hand, Suit suit) {
    Cards found;
    std::ranges::copy_if(hand, std::back_inserter(found), [suit](Card card) { return card.GetSuit() == suit; });
    return found;
}

bool IsFirstInRound(const Hands& hands) {
    return std::ranges::all_of(hands, [](const Cards& hand) { return std::ssize(hand) >= cardsPerHand; });
}

bool IsPlayable(Card card, const Cards& hand, const Cards& trick) {
    if (trick.empty()) return true;
    const Suit led = trick.front().GetSuit();
    return card.GetSuit() == led || !HasColor(hand, led);
}

int GetValue(Card card, std::optional<Suit> trump) {
    if (!card.IsValid()) return 0;
    // An empty `trump` equals no suit, so without trumps each valid card counts its plain number.
    return card.GetNumber() * (card.GetSuit() == trump ? trumpFactor : 1);
}

int GetValueWithColor(Card card, Suit led, std::optional<Suit> trump) {
    return card.GetSuit() == led || card.GetSuit() == trump ? GetValue(card, trump) : 0;
}

int WinningPosition(const Cards& trick, std::optional<Suit> trump) {
    // The first card sets the led suit, so an empty trick must not come here.
    const auto value = [&, led = trick.front().GetSuit()](Card card) { return GetValueWithColor(card, led, trump); };
    return static_cast<int>(std::ranges::max_element(trick, {}, value) - trick.begin());
}

}  // namespace tavlo
