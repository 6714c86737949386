/*
 * Decodes a tournament's node into rounds, tables and times, and works out its stage. The
 * constructor reads the plain fields, then users, rounds and times, where later steps use what
 * earlier ones set. A node that cannot be decoded throws, which IsValid turns into false by
 * building a tournament and dropping it.
 */
#include "rooms/tournament.h"

#include <algorithm>

#include "platform/base/log.h"

namespace tavlo {
namespace {

constexpr int defaultRoundMinutes = 15;

const Value& NotNull(const ValueMap& node, const QString& key) {
    const Value& value = node.At(key);
    if (value.IsNull()) throw DecodeError("null key " + key);
    return value;
}

// The server stores every number in 64 bits; a field of 32 keeps the low half, as the record always has.
std::int32_t Low32(const Value& stored) {
    // For example, 4294967301, which is 2^32 + 5, becomes 5.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(stored.AsInteger()));
}

// The time is stored negated, so that the newest tournament sorts first.
Instant CreationTime(const Value& stored, Instant now) {
    if (stored.IsInstant()) return stored.AsInstant();
    if (!stored.IsInteger()) return now;
    // The lowest 64-bit integer has no positive counterpart, so it is raised by one before the
    // sign is turned. A stored -5000 gives 5000 ms after the Unix epoch.
    return FromUnixMs(-std::max(stored.AsInteger(), -std::numeric_limits<std::int64_t>::max()));
}

}  // namespace

TournamentMatch::TournamentMatch(QString roomId, const ValueMap& node, const std::vector<UserPtr>& registered)
    : id(std::move(roomId)), played(node.Contains("r")) {
    for (const Seat seat : allSeats) seats[seat] = SeatedUser(SeatValue(node, seat), registered);
    if (!played) return;
    winner = node.At("r").AsFlag() ? 0 : 1;
    // The two default zeros must go first: "12|7" then gives 12 and 7, not four entries.
    scores.clear();
    for (const QString& score : node.At("s").ToString().split('|')) {
        bool isNumber = false;
        scores.push_back(score.toInt(&isNumber));
        if (!isNumber) throw DecodeError("a table's score is no number");
    }
}

Tournament::Tournament(QString tournamentId, const ValueMap& node, Instant now) : id(std::move(tournamentId)) {
    c = Low32(node.At("c"));
    minRank = Low32(node.At("q"));
    maxPlayers = Low32(node.At("x"));
    fee = Low32(node.At("f"));
    type = Low32(node.At("y"));
    // The stored number is one ahead: 0 gives -1, not started, and 1 gives round 0. Negative
    // values count as 0.
    currentRound = std::max(Low32(node.At("s")), 0) - 1;
    spectating = node.At("g").AsFlag();
    ended = node.Get("e", false).AsFlag();
    for (const auto& [kind, amount] : node.At("r").AsMap()) rewards[kind] = amount.AsInteger();
    // The value is not kept; the call only rejects a null one.
    NotNull(node, "i");
    name = NotNull(node, "n").ToString();
    host = NotNull(node, "h").ToString();
    users = DecodeUsers(node.Get("u"));
    // Tables are given users, and ReadTimes needs totalRounds, so this order matters.
    ReadRounds(node);
    ReadTimes(node, now);
}

void Tournament::ReadRounds(const ValueMap& node) {
    while ((1 << totalRounds) < maxPlayers / 2) ++totalRounds;
    // For 16 players totalRounds is 3, as 1 << 3 reaches 16 / 2, and at four seats a table the
    // rounds have 4, 2 and 1 tables.
    for (int round = 0, tables = maxPlayers / seatCount; round < totalRounds; ++round, tables /= 2) {
        std::vector<TournamentMatch>& matches = rounds.emplace_back();
        const Value made = node.Get(QString::number(round), ValueMap());
        for (const auto& [roomId, table] : made.AsMap()) {
            // Tables beyond the round's size are dropped; resize then fills any gap with unmade
            // ones.
            if (std::ssize(matches) < tables) matches.emplace_back(roomId, table.AsMap(), users);
        }
        matches.resize(tables);
    }
}

void Tournament::ReadTimes(const ValueMap& node, Instant now) {
    createdAt = CreationTime(node.Get("t"), now);
    opensAt = AddMinutes(createdAt, node.At("tr").AsInteger());
    deadlineAt = AddMinutes(opensAt, node.At("td").AsInteger());
    roundDuration = node.Get("tn", defaultRoundMinutes).AsInt();
    for (int round = 0; round < totalRounds; ++round)
        roundTimes.push_back(AddMinutes(deadlineAt, round * roundDuration));
    // Before the start currentRound is -1, so this is the deadline itself; in round 0 with
    // 15-minute rounds it is 15 minutes later.
    nextRoundAt = ended ? Instant::min() : AddMinutes(deadlineAt, (currentRound + 1) * roundDuration);
}

bool Tournament::IsValid(const QString& id, const Value& node) {
    try {
        const Tournament tournament(id, node.AsMap(), Instant());
        return true;
    } catch (const std::exception& error) {
        TAVLO_DEBUG() << "Tournament " << id << " is unreadable: " << error.what();
        return false;
    }
}

Tournament::Stage Tournament::State(Instant now) const {
    // A round that has begun outranks the clock. Before that the times decide, and a full list
    // closes registration ahead of the deadline.
    if (currentRound >= 0) return ended ? Stage::Ended : Stage::Running;
    if (now < opensAt) return Stage::Announced;
    return now < deadlineAt && std::ssize(users) < maxPlayers ? Stage::Registering : Stage::Closed;
}

bool Tournament::IsRegistered(const QString& userId) const {
    return std::ranges::find(users, userId, &User::id) != users.end();
}

}  // namespace tavlo
