/*
 * Answers questions about two ladders: lettered ranks by stars, from allRanks, and numbered levels
 * by rating, from levelRatings. Both searches rely on their table being in ascending order.
 */
#include "core/ranks.h"

#include <algorithm>

namespace tavlo {

namespace {

// The rating that each level from 2 upwards needs.
constexpr std::array levelRatings{300, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000};
// The 14 thresholds start at level 2, which makes 15 the top.
constexpr int topLevel = levelRatings.size() + 1;
constexpr int matchesForALevel = 10;
constexpr int ratingOfUnknownLevel = 100;
constexpr float unknownRankLoseMultiplier = -1.0f;

// Searches from the highest rank down and leaves out the first entry, so that 0 or negative stars
// end on "D" instead of past the table. The bound is strict: 500 stars are "D", 501 are "C".
const PlayerRank& RankOf(qint64 stars) {
    return *std::find_if(allRanks.rbegin(), allRanks.rend() - 1,
                         [&](const PlayerRank& rank) { return stars > rank.starsAbove; });
}

const PlayerRank* Find(const QString& letter) {
    const auto rank = std::ranges::find(allRanks, QStringView(letter), &PlayerRank::letter);
    return rank == allRanks.end() ? nullptr : &*rank;
}

const PlayerRank* Above(const QString& letter) {
    const std::size_t next = GetIndexOfRank(letter) + 1;
    return next < allRanks.size() ? &allRanks[next] : nullptr;
}

}  // namespace

QString GetRankFromStars(qint64 stars) { return RankOf(stars).letter.toString(); }

QString GetRankFromIndex(int index) { return allRanks.at(index).letter.toString(); }

int GetIndexOfRank(const QString& letter) {
    const PlayerRank* rank = Find(letter);
    return rank ? static_cast<int>(rank - allRanks.data()) : 0;
}

QString GetNextRank(const QString& letter) {
    const PlayerRank* next = Above(letter);
    return next ? next->letter.toString() : QString();
}

int GetRankStars(const QString& letter) { return allRanks[GetIndexOfRank(letter)].starsAbove; }

int GetNextRankStars(const QString& letter) {
    const PlayerRank* next = Above(letter);
    return next ? next->starsAbove : 0;
}

float GetRankMultiplier(qint64 stars) { return score_multiplier * static_cast<float>(RankOf(stars).multiplier); }

// For "B" this is -4 * 0.5 = -2, while a win there gives 2 * 4 = 8; score_multiplier applies to
// wins alone.
float GetLoseMultiplier(const QString& letter) {
    const PlayerRank* rank = Find(letter);
    return rank ? -static_cast<float>(rank->multiplier) * rank->lossFactor : unknownRankLoseMultiplier;
}

float GetResultMultiplier(bool won, qint64 stars) {
    return won ? GetRankMultiplier(stars) : GetLoseMultiplier(GetRankFromStars(stars));
}

int GetCPUReplacementLevel(qint64 stars) { return RankOf(stars).robotLevel; }

// A rating equal to a threshold has reached it: 299 gives level 1, 300 gives 2 and 600 gives 3.
int GetRankFromElo(int rating, int matches) {
    if (matches < matchesForALevel) return 0;
    return 1 + static_cast<int>(std::ranges::upper_bound(levelRatings, rating) - levelRatings.begin());
}

int GetNextRankElo(int level) {
    if (level == topLevel) return 0;
    return level >= 1 && level < topLevel ? levelRatings[level - 1] : ratingOfUnknownLevel;
}

// What level 3 needs is what follows level 2, which is 600. Level 1 asks about level 0 and gets
// 100.
int GetRankElo(int level) { return GetNextRankElo(level - 1); }

}  // namespace tavlo
