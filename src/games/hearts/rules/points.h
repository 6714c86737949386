#pragma once

#include "core/card.h"
#include "core/seat.h"

// Points are what a seat takes in tricks, and are bad. Scores are what they come to, and are good.
namespace tavlo::hearts {

inline constexpr Card queenOfSpades(Suit::Spades, Rank::Queen);
inline constexpr int queenPoints = 7;
inline constexpr int pointsPerHand = cardsPerSuit + queenPoints;

constexpr bool IsHeart(Card card) { return card.GetSuit() == Suit::Hearts; }
constexpr bool IsPenalty(Card card) { return IsHeart(card) || card == queenOfSpades; }
constexpr int GetHeartScore(Card card) { return card == queenOfSpades ? queenPoints : IsHeart(card) ? 1 : 0; }

// The scores of a hand, which add up to zero. All are 0 until every point is taken.
PerSeat<int> GetScores(const PerSeat<int>& points);

}  // namespace tavlo::hearts
