#include "games/whist/rules/robot/side_suits.h"

namespace tavlo::whist {

namespace {

// For holding the highest card of a suit that is still out, the second-highest, and so on.
constexpr std::array honourWeights{1000, 100, 10, 1};

// For holding one, two or three cards of a suit.
struct ShortnessWeight {
    int partnerAsLong;
    int partnerShorter;
};
constexpr std::array<ShortnessWeight, 3> shortnessWeights{{{1000, 150}, {100, 15}, {10, 1}}};

int HonourScore(const Position& p, Suit suit) {
    const Cards top = TopOfColorAll(p.hands, suit, honourWeights.size());
    int score = 0;
    for (std::size_t place = 0; place < top.size(); ++place) {
        if (Holds(p.Mine(), top[place])) score += honourWeights[place];
    }
    return score;
}

int ReturnScore(const Position& p, Suit suit) {
    const int length = GetSuitLength(p.Mine(), suit);
    const int honours = length > 1 ? HonourScore(p, suit) : 0;
    if (!HasColor(p.Mine(), p.trump) || length > std::ssize(shortnessWeights)) return honours;

    const ShortnessWeight& weight = shortnessWeights[length - 1];
    return honours + (GetSuitLength(p.Partner(), suit) >= length ? weight.partnerAsLong : weight.partnerShorter);
}

// The lowest card of the held side suit that scores highest, the first among equals.
Card LowInBestSideSuit(const Position& p, auto scoreOf) {
    Card choice;
    int best = 0;
    for (const Suit suit : allSuits) {
        if (suit == p.trump || !HasColor(p.Mine(), suit)) continue;
        if (const int score = scoreOf(suit); !choice.IsValid() || score > best) {
            choice = p.Lowest(suit);
            best = score;
        }
    }
    return choice;
}

}  // namespace

Card BestBosh(const Position& p) {
    const Card candidate = LowInBestSideSuit(p, [&](Suit suit) { return -HonourScore(p, suit); });
    const bool expendable = candidate.IsValid() && !Holds(TopOfColorAll(p.hands, candidate.GetSuit(), 2), candidate);
    return expendable ? candidate : MinCardInHand(p.Mine(), p.trump);
}

Card BestReturn(const Position& p) {
    const Card choice = LowInBestSideSuit(p, [&](Suit suit) { return ReturnScore(p, suit); });
    return choice.IsValid() ? choice : MinCardInHand(p.Mine(), p.trump);
}

}  // namespace tavlo::whist
