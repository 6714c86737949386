#pragma once

#include <QStringList>

#include "platform/base/value.h"

namespace tavlo {
class GameRules;
class Random;
}  // namespace tavlo

// How a knockout is laid out in its node. Nodes are in stored form; a field is the players of a round, four to a table.
namespace tavlo::server::bracket {

inline constexpr std::chrono::days lifetime{5};

int RoundCount(int places);
// -1 until the first round is made.
int CurrentRound(const Value& tournament);
bool InFinal(const Value& tournament);
Instant CreatedAt(const Value& tournament);
// When registration closes, or the current round's time is up.
Instant NextStepAt(const Value& tournament);
QString RoomId(const QString& tournamentId, int round, int table);

// Those who registered and as many robots as are missing, shuffled.
QStringList FirstField(const Value& tournament, Random& random);
// The two who go on from a played table.
QStringList Winners(const Value& table);
// The winners of a round: those of two neighbouring tables meet, and partners stay partners.
QStringList NextField(const Value& tables);
// For a game without teams: whether seat 0 or 2 has the highest of the totals "a|b|c|d".
bool EvenSeatLeads(const QString& totals);

// The room of a table. Robots are seated already; each human finds a reservation.
ValueMap TableRoom(const GameRules& rules, const Value& tournament, const QStringList& players, Instant now);

}  // namespace tavlo::server::bracket
