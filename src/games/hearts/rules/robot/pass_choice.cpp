/*
 * Chooses the four cards that the robot passes, with sight of all hands. GetDees rates each card
 * of the hand with PassScore and takes the top four. The rating is the danger of keeping the card,
 * plus a little for emptying a short suit.
 */
#include "games/hearts/rules/robot/pass_choice.h"

#include "games/hearts/rules/points.h"

namespace tavlo::hearts {

namespace {

constexpr int singletonBonus = 500;
constexpr int doubletonBonus = 200;
constexpr int shortestSuitBonus = 100;

constexpr int queenAmongSpades = 1000;
constexpr int queenWithAllSpades = 800;
constexpr int highHeart = 700;
constexpr int highSingleton = 600;
constexpr int highDoubletonOverSomebody = 550;
constexpr int highDoubleton = 450;
constexpr int topOfSuitOverEverybody = 350;
constexpr int topOfSuit = 250;
constexpr int plainCard = 50;
constexpr int lowHeart = -100;

std::optional<Rank> HighestRank(const Cards& hand, Suit suit) {
    std::optional<Rank> highest;
    for (const Card card : hand) {
        // An empty optional compares less than any rank, so the first card of the suit is taken.
        if (card.GetSuit() == suit && card.GetRank() > highest) highest = card.GetRank();
    }
    return highest;
}

// The other seats that hold a card's suit, by whether their best card there is below or above it.
struct Rivals {
    int below = 0;
    int above = 0;
};

Rivals RivalsOf(Card card, Seat seat, const Hands& hands) {
    Rivals rivals;
    for (const Seat other : allSeats) {
        const std::optional<Rank> best = HighestRank(hands[other], card.GetSuit());
        // A seat without the suit counts on neither side.
        if (other != seat && best) ++(*best < card.GetRank() ? rivals.below : rivals.above);
    }
    return rivals;
}

// The order of the tests matters, as the queen and the hearts would also fit the later ones. A
// lone king of diamonds gets 500 + 600 = 1100, more than the 1000 of a queen of spades among three
// or more spades, but less than the 1500 of a bare queen.
int Danger(Card card, const Cards& hand, Rivals rivals) {
    const int rank = static_cast<int>(card.GetRank());
    const int length = GetSuitLength(hand, card.GetSuit());
    const int bare = length == 1 ? singletonBonus : length == 2 ? doubletonBonus : 0;
    const bool high = card.GetRank() >= Rank::Nine;

    if (card == queenOfSpades) return bare + (rivals.below + rivals.above > 0 ? queenAmongSpades : queenWithAllSpades);
    // A low heart gets no bonus for a short suit here and falls below the plain cards, so it tends
    // to stay.
    if (IsHeart(card)) return high ? bare + highHeart + rank : lowHeart;
    if (high && length == 1) return bare + highSingleton;
    if (high && length == 2) return bare + (rivals.below > 0 ? highDoubletonOverSomebody : highDoubleton);
    // Suits of one or two cards were dealt with above, so this concerns longer ones.
    if (card.GetRank() >= Rank::Jack && card.GetRank() == HighestRank(hand, card.GetSuit()))
        return rivals.above == 0 ? topOfSuitOverEverybody : topOfSuit;
    return plainCard + rank;
}

// Passing the card helps to make a first void.
bool IsInShortestSuit(Card card, const Cards& hand) {
    const auto length = [&hand](Suit suit) { return GetSuitLength(hand, suit); };
    // If the hand is already void in a suit, that suit is the shortest and no card earns the
    // bonus. Among equally short suits, the first in allSuits is chosen.
    return card.GetSuit() == std::ranges::min(allSuits, {}, length) && length(card.GetSuit()) <= 2;
}

}  // namespace

int PassScore(Card card, Seat seat, const Hands& hands) {
    const Cards& hand = hands[seat];
    return Danger(card, hand, RivalsOf(card, seat, hands)) + (IsInShortestSuit(card, hand) ? shortestSuitBonus : 0);
}

// Each card is rated against the full hand, so choosing one does not change the rating of the
// rest.
Dees GetDees(Seat seat, const Hands& hands) {
    Cards ranked = hands[seat];
    // Stable, so cards with equal scores keep the order of the hand.
    std::ranges::stable_sort(ranked, std::greater(), [&](Card card) { return PassScore(card, seat, hands); });
    // Relies on a hand of at least four cards, which holds before the first trick.
    ranked.resize(cardsPerPass);

    Dees dees;
    std::ranges::copy(ranked, dees.begin());
    return dees;
}

}  // namespace tavlo::hearts
