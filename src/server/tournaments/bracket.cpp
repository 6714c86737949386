/*
 * Derives a knockout's rounds, deadlines, room ids, fields and rooms from its node, and stores
 * nothing itself. FirstField makes a field from the registered players, TableRoom lays out one
 * table of it, and Winners feeds NextField once the tables have their "r". The round comes from
 * "s", so raising "s" also moves the deadline that NextStepAt gives.
 */
#include "server/tournaments/bracket.h"

#include <bit>

#include "core/game_rules.h"
#include "core/ids.h"
#include "core/room_settings.h"
#include "core/shuffle.h"
#include "server/base/values.h"

namespace tavlo::server::bracket {
namespace {

using std::chrono::minutes;

constexpr int unlisted = 100;
// How long a table waits for all its players before any of them may start it.
constexpr std::int64_t graceMinutes = 2;

}  // namespace

// Sixteen places make 4 tables, and the bit width of 4 is 3: rounds of 4, 2 and 1 tables. This
// relies on places being four times a power of two.
int RoundCount(int places) { return std::bit_width(static_cast<unsigned>(places / seatCount)); }

int CurrentRound(const Value& tournament) { return static_cast<int>(IntegerOf(tournament["s"])) - 1; }

bool InFinal(const Value& tournament) {
    return CurrentRound(tournament) + 1 == RoundCount(static_cast<int>(IntegerOf(tournament["x"])));
}

Instant CreatedAt(const Value& tournament) { return FromUnixMs(-IntegerOf(tournament["t"])); }

Instant NextStepAt(const Value& tournament) {
    const minutes deadline(IntegerOf(tournament["tr"]) + IntegerOf(tournament["td"]));
    // With "tr" 10, "td" 30 and "tn" 20, registration closes at minute 40, while the round is
    // still -1; round 0 ends at 60 and round 1 at 80.
    return CreatedAt(tournament) + deadline + (CurrentRound(tournament) + 1) * minutes(IntegerOf(tournament["tn"]));
}

QString RoomId(const QString& tournamentId, int round, int table) {
    return QString("%1_%2_%3").arg(tournamentId).arg(round).arg(table, 2, 10, QChar('0'));
}

QStringList FirstField(const Value& tournament, Random& random) {
    QStringList field;
    for (const auto& [userId, entry] : EntriesOf(tournament["u"])) field << userId;
    field = ShuffleArray(field, random);
    while (field.size() < IntegerOf(tournament["x"])) field << "robot";
    return field;
}

QStringList Winners(const Value& table) {
    // A missing "r" counts as false here, so a table must be judged before its winners are asked
    // for.
    const Seat first(table["r"] == true ? 0 : 1);
    const auto playerAt = [&](Seat seat) { return TextOf(table["p"][QString::number(seat.Index())]); };
    return {playerAt(first), playerAt(first.Partner())};
}

QStringList NextField(const Value& tables) {
    std::vector<QStringList> teams;
    for (const auto& [roomId, table] : EntriesOf(tables)) teams.push_back(Winners(table));
    QStringList field;
    // Winners A, B and C, D are seated A, C, B, D, which keeps partners two seats apart. A last
    // table without a neighbour adds no one.
    for (std::size_t j = 0; j + 1 < teams.size(); j += 2)
        field << teams[j][0] << teams[j + 1][0] << teams[j][1] << teams[j + 1][1];
    return field;
}

bool EvenSeatLeads(const QString& totals) {
    std::array<int, 2> best{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (int index = 0; const QString& total : totals.split('|')) {
        int& teamBest = best[Seat(index++).Team()];
        teamBest = std::max(teamBest, total.toInt());
    }
    // For "3|9|5|4" this compares 5 with 9 and gives false; a tie goes to the even seats.
    return best[0] >= best[1];
}

ValueMap TableRoom(const GameRules& rules, const Value& tournament, const QStringList& players, Instant now) {
    ValueList seats;
    ValueList reservations;
    for (const QString& player : players) {
        Value entry = tournament["u"][player];
        // Both lists follow the order of the players, so a human's empty seat and reservation
        // share an index, while a robot's reservation is null.
        seats.push_back(entry.IsNull() ? "robot" : "");
        if (!entry.IsNull()) {
            entry.EditMap().Erase("k");  // The push token is not part of a short map.
            entry.EditMap()["i"] = player;
        }
        reservations.push_back(entry);
    }
    const QString nobody(user_id_max_length, '-');
    // The wait in "ts" is half a round, rounded down, where that is under two minutes: a round of
    // 3 minutes gives 1.
    return {{"o", nobody + TextOf(tournament["n"])},
            {"g", rules.FourSeatSettings()},
            {"h", RoomSettings().Pack()},
            {"c", 0},
            {"k", 0},
            {"m", 0},
            {"q", unlisted},
            {"s", ValueList{0}},
            {"p", seats},
            {"v", reservations},
            {"t", ToUnixMs(now)},
            {"tor", tournament["i"]},
            {"tc", ToUnixMs(now)},
            {"ts", std::min(graceMinutes, IntegerOf(tournament["tn"]) / 2)}};
}

}  // namespace tavlo::server::bracket
