#pragma once

#include <QString>

#include <array>

namespace tavlo {

struct PlayerRank {
    QStringView letter;
    int starsAbove;  // a player holds the rank with more stars than this
    int multiplier;
    float lossFactor;
    int robotLevel;
};

inline constexpr std::array<PlayerRank, 8> allRanks{{
    {u"D", 0, 1, 0.3f, 0},
    {u"C", 500, 2, 0.5f, 1},
    {u"B", 3'000, 4, 0.5f, 2},
    {u"A", 10'000, 8, 0.6f, 2},
    {u"S", 50'000, 16, 0.6f, 3},
    {u"G", 100'000, 32, 0.8f, 3},
    {u"X", 500'000, 50, 0.8f, 4},
    {u"Ω", 10'000'000, 100, 1.0f, 4},
}};

// The factor of every win.
inline constexpr float score_multiplier = 2.0f;

QString GetRankFromStars(qint64 stars);
// Throws for an index outside the table.
QString GetRankFromIndex(int index);

// In these four a text that is no rank letter counts as "D". Above the highest rank lie "" and 0.
int GetIndexOfRank(const QString& letter);
QString GetNextRank(const QString& letter);
int GetRankStars(const QString& letter);
int GetNextRankStars(const QString& letter);

// What a winner's points are multiplied by.
float GetRankMultiplier(qint64 stars);
// What a loser's points are multiplied by; negative.
float GetLoseMultiplier(const QString& letter);
// The one of the two that applies to a player with these stars.
float GetResultMultiplier(bool won, qint64 stars);

int GetCPUReplacementLevel(qint64 stars);

// Rating levels run from 1 to 15; a player with fewer than ten matches has level 0.
int GetRankFromElo(int rating, int matches);
int GetNextRankElo(int level);
int GetRankElo(int level);

}  // namespace tavlo
