/*
 * Chooses the robot's card by trying out each candidate on the current trick. GetMove collects the
 * candidates and scores them with EvaluateMove, which lets the later seats answer through
 * GetOptimalOpponentPlay and then looks at who takes the trick. Winning costs by the points on the
 * table, and losing earns more the worse the card was to keep.
 */
#include "games/hearts/rules/robot/card_play.h"

#include "games/hearts/rules/legality.h"
#include "games/hearts/rules/points.h"

namespace tavlo::hearts {

namespace {

constexpr Card aceOfClubs(Suit::Clubs, Rank::Ace);

// The robot fears the queen more than the scoring does.
constexpr int fearedQueenPoints = 13;
constexpr int queenPenaltyValue = 50;
constexpr int heartPenaltyValue = 20;

constexpr int longSuit = 4;
constexpr int coveredLeadBonus = 40;
constexpr int topLeadBonus = 25;

// The weights work by their relative size. One point outweighs all the other costs together, and a
// lead bonus of at most 40 cannot make up for the 50 that winning costs.
constexpr int costPerPoint = 1000;
constexpr int costOfWinning = 50;
constexpr int costOfWinningFirst = 200;
constexpr int costOfOwnQueen = 500;
constexpr int gainOfLosingPoints = 30;
constexpr int gainOfLosingQueen = 300;

// How glad a seat is to be rid of the card.
int PenaltyValue(Card card) {
    if (card == queenOfSpades) return queenPenaltyValue;
    return static_cast<int>(card.GetRank()) + (IsHeart(card) ? heartPenaltyValue : 0);
}

// Two hearts and the queen count 2 + 13 = 15 here, against 9 in the real scoring.
int CalculatePoints(const Cards& cards) {
    return static_cast<int>(std::ranges::count_if(cards, IsHeart)) +
           (Holds(cards, queenOfSpades) ? fearedQueenPoints : 0);
}

// Works on its own copy and keeps the order of the hand, on which GetMove relies to settle ties.
Cards Where(Cards cards, auto keep) {
    std::erase_if(cards, std::not_fn(keep));
    return cards;
}

// Within one suit, the order of ids is the robot's order of ranks.
Card ForecastWinner(const Cards& trick) { return std::ranges::max(GetCardsOfColor(trick, trick.front().GetSuit())); }

// Completes a trick to which `seat` has just played.
Cards SimulateTrick(const Hands& hands, Cards trick, Seat seat) {
    while (std::ssize(trick) < seatCount) {
        seat = seat.Next();
        // Each seat answers the trick as it stands after the seat before it. A seat with no cards
        // adds Card::None(), so the loop still ends.
        trick.push_back(GetOptimalOpponentPlay(hands[seat], trick, IsFirstInRound(hands)));
    }
    return trick;
}

// A court card from a long suit is best led early, above all while somebody can still cover it.
int LeadBonus(Card lead, const Hands& hands, Seat seat) {
    if (lead.GetRank() < Rank::Jack || IsPenalty(lead) || GetSuitLength(hands[seat], lead.GetSuit()) < longSuit)
        return 0;

    // A jack of clubs led from five clubs earns 40 while another seat holds the queen or king of
    // clubs, and 25 otherwise.
    const auto covers = [lead](Card card) { return card.GetSuit() == lead.GetSuit() && card > lead; };
    const auto canCover = [&](Seat other) { return other != seat && std::ranges::any_of(hands[other], covers); };
    return std::ranges::any_of(allSeats, canCover) ? coveredLeadBonus : topLeadBonus;
}

}  // namespace

Cards GetLegalMoves(const Cards& hand, const Cards& trick, bool heartsBroken, bool isFirstTrick) {
    if (!trick.empty()) return Where(hand, [&](Card card) { return IsPlayable(card, hand, trick); });
    if (isFirstTrick && Holds(hand, aceOfClubs)) return {aceOfClubs};
    if (isFirstTrick) return Where(hand, [&](Card card) { return CanOpenWith(card, hand); });
    // A hand of nothing but hearts may lead one even before hearts are broken; otherwise it would
    // have no candidate.
    return heartsBroken || std::ranges::all_of(hand, IsHeart) ? hand : Where(hand, std::not_fn(IsHeart));
}

// The trick must hold at least one card, since its first card sets the suit.
Card GetOptimalOpponentPlay(const Cards& hand, const Cards& trick, bool isFirstTrick) {
    const Cards followers = GetCardsOfColor(hand, trick.front().GetSuit());
    // Out of the suit, the seat throws its most unwelcome card: the queen of spades, then the
    // highest heart.
    if (followers.empty()) return hand.empty() ? Card::None() : std::ranges::max(hand, {}, PenaltyValue);
    if (isFirstTrick && std::ranges::none_of(trick, IsHeart)) return std::ranges::min(followers);

    const Cards ducks = Where(followers, [winner = ForecastWinner(trick)](Card card) { return card < winner; });
    // The highest card that still loses goes first: under an eight, a seat with the five and the
    // seven plays the seven.
    if (!ducks.empty()) return std::ranges::max(ducks);
    const Cards harmless = Where(followers, std::not_fn(IsPenalty));
    // When the seat cannot stay below, it gives its cheapest card without points. With the queen
    // and king of spades over a jack, the king goes and the queen is kept.
    return harmless.empty() ? std::ranges::max(followers, {}, PenaltyValue) : std::ranges::min(harmless);
}

int EvaluateMove(Card move, const Hands& hands, const Cards& trick, Seat seat) {
    Cards extended = trick;
    extended.push_back(move);
    const int points = CalculatePoints(extended);  // what the later seats will add is not counted
    const int bonus = trick.empty() ? LeadBonus(move, hands, seat) : 0;
    const bool queen = move == queenOfSpades;

    // Losing the queen of spades is worth 50 + 30 + 300 = 380.
    if (ForecastWinner(SimulateTrick(hands, extended, seat)) != move)
        return bonus + PenaltyValue(move) + (points > 0 ? gainOfLosingPoints : 0) + (queen ? gainOfLosingQueen : 0);
    // Taking a later trick that holds one heart with a club costs 1000 + 50, so it scores -1050.
    return bonus - points * costPerPoint - costOfWinning - (IsFirstInRound(hands) ? costOfWinningFirst : 0) -
           (queen ? costOfOwnQueen : 0);
}

Card GetMove(const Hands& hands, const Cards& trick, Seat seat, bool heartsBroken) {
    const Cards candidates = GetLegalMoves(hands[seat], trick, heartsBroken, IsFirstInRound(hands));
    if (candidates.empty()) return Card::None();
    return std::ranges::max(candidates, {}, [&](Card move) { return EvaluateMove(move, hands, trick, seat); });
}

}  // namespace tavlo::hearts
