#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <limits>

#include "core/calendar.h"
#include "core/game_rules.h"
#include "core/room_settings.h"
#include "platform/wire/tree.h"
#include "rooms/room.h"
#include "server/base/limits.h"
#include "server/base/names.h"
#include "server/base/title.h"
#include "server/harness/forwarding_store.h"
#include "sim/online/fault_run.h"

namespace tavlo::tools {
namespace {

using server::collections::users;

constexpr Project game = Project::Whist;
// Seeds whose matches make the cases that the faults below need. Should the runs change so that a seed no longer makes
// its case, the fault's run passes, and wants another seed.
// At a table open to all, a match that ends with one of four humans gone from the room.
constexpr std::uint64_t leaverGone = 57;
// At a closed table, a match that its players finish.
constexpr std::uint64_t closedTable = 1;
// One who went out of the room at a table open to all, whose seat the host freed and the spectator took.
constexpr std::uint64_t seatTakenOver = 19;
// At a table open to all, a match that finishes on 1 January 2027, in the 53rd week of 2026.
constexpr std::uint64_t yearsEnd = 11;
// A player whose profile is larger than the server reads on its event loop held a seat to the end.
constexpr std::uint64_t profilePutOff = 35;

qint64 Count(const Value& value) { return value.IsInteger() ? value.AsInteger() : 0; }

bool IsWeeklyMap(const QString& field) {
    static const QRegularExpression weekly(R"(Weekly\d+\z)");
    return weekly.match(field).hasMatch();
}

void Restore(const Value& before, ValueMap& after, const QString& field) {
    if (before[field].IsNull()) {
        after.Erase(field);
    } else {
        after[field] = before[field];
    }
}

// A server whose count of a finished match goes wrong, as a store that bends the count's writes of "Users" on their
// way to the disk: only the count raises "totalMatches". It sees the room too, as the write that finishes its match
// stores it first.
class BentCount : public server::ForwardingStore {
public:
    using Bend = std::function<void(const BentCount& count, const QString& id, const Value& before, ValueMap& after)>;

    BentCount(std::unique_ptr<Store> disk, const Bend& bend, std::function<Instant()> now)
        : ForwardingStore(std::move(disk)), bend(bend), now(std::move(now)) {}

    void PutNode(const server::StoredNode& node) override {
        ForwardingStore::PutNode(node);
        if (node.root != server::roots::rooms || !node.value.IsMap()) return;
        const Value room = ToDeliveredForm(node.value);
        const qint64 lock = Count(room["k"]);
        if (lock == static_cast<qint64>(RoomLock::Running)) running = room;
        if (lock == static_cast<qint64>(RoomLock::Finished)) finished = room;
    }

    void PutDocument(const QString& collection, const QString& id, const server::StoredDocument& document) override {
        const Value before = Inner().GetDocument(collection, id).fields;
        if (collection != users || !document.fields.IsMap() ||
            Count(document.fields["totalMatches"]) <= Count(before["totalMatches"])) {
            return ForwardingStore::PutDocument(collection, id, document);
        }
        ValueMap after = document.fields.AsMap();
        sizeBefore = Inner().DocumentSize(collection, id);
        bend(*this, id, before, after);
        ForwardingStore::PutDocument(collection, id, {std::move(after), document.version});
    }

    // What the rules give the player as a loser in the seat that he held last.
    qint64 LosersStars(const QString& id, qint64 stars) const {
        const GameRules& rules = server::Title(game).rules;
        const MatchPtr match = rules.CreateMatch(finished);
        for (const Seat seat : allSeats) {
            if (SeatValue(running.AsMap(), seat) != id) continue;
            const qint64 points = -std::abs(rules.GetReceivedPoints(seat, stars, *match));
            return std::max<qint64>(stars + points, std::numeric_limits<int>::min());
        }
        return stars;
    }

    bool OpenToAll() const { return RoomSettings::Unpack(finished["h"]).seatingPermissions == Seating::Free; }
    // Whether the player held a seat as the match last ran.
    bool Seated(const QString& id) const {
        return std::ranges::any_of(allSeats, [&](Seat seat) { return SeatValue(running.AsMap(), seat) == id; });
    }
    // The stored size of the document that the count writes over.
    qint64 SizeBefore() const { return sizeBefore; }
    // The server's time at the commit that counts.
    Instant Now() const { return now(); }

private:
    const Bend& bend;
    const std::function<Instant()> now;
    qint64 sizeBefore = 0;
    Value running;
    Value finished;
};

void NoWeeklyMaps(const BentCount&, const QString&, const Value& before, ValueMap& after) {
    ValueMap bent = after;
    for (const auto& [field, value] : after) {
        if (IsWeeklyMap(field)) Restore(before, bent, field);
    }
    after = std::move(bent);
}

void NoPlayedWith(const BentCount&, const QString&, const Value& before, ValueMap& after) {
    Restore(before, after, "playedWith");
}

// The leave penalty and the count of matches left early make way for a loss, in the same week.
void LeaverAsLoser(const BentCount& count, const QString& id, const Value& before, ValueMap& after) {
    if (Count(after.Get("leaves")) <= Count(before["leaves"])) return;
    ValueMap bent = after;
    const QString leavesWeekly = "leavesWeekly";
    QString year;
    QString week;
    for (const auto& [field, value] : after) {
        if (!IsWeeklyMap(field)) continue;
        Restore(before, bent, field);
        if (!field.startsWith(leavesWeekly)) continue;
        for (const auto& [entry, times] : value.AsMap()) {
            if (Count(times) > Count(before[field][entry])) year = field.mid(leavesWeekly.size()), week = entry;
        }
    }
    for (const char* field : {"leaves", "runs"}) Restore(before, bent, field);
    bent["loses"] = Count(before["loses"]) + 1;
    const QString losses = "losesWeekly" + year;
    ValueMap weeks = before[losses].IsMap() ? before[losses].AsMap() : ValueMap();
    weeks[week] = Count(weeks.Get(week)) + 1;
    bent[losses] = std::move(weeks);
    bent["stars"] = count.LosersStars(id, Count(before["stars"]));
    after = std::move(bent);
}

// At a table that is not open to all, a win or a loss is counted into its week as at one that is.
void ClosedAsOpen(const BentCount& count, const QString&, const Value& before, ValueMap& after) {
    if (count.OpenToAll()) return;
    for (const char* field : {"wins", "loses"}) {
        if (Count(after.Get(field)) <= Count(before[field])) continue;
        const QString map = WeeklyMap(field, UtcDate(count.Now()).year());
        ValueMap weeks = before[map].IsMap() ? before[map].AsMap() : ValueMap();
        const QString week = WeekKey(count.Now());
        weeks[week] = Count(weeks.Get(week)) + 1;
        after[map] = std::move(weeks);
    }
}

// The weekly maps go by the year of the ISO week rather than by the calendar's, which differ only at a year's end.
void WeeksOfTheIsoYear(const BentCount& count, const QString&, const Value& before, ValueMap& after) {
    int isoYear = 0;
    UtcDate(count.Now()).weekNumber(&isoYear);
    const QString calendar = QString::number(UtcDate(count.Now()).year());
    ValueMap bent = after;
    for (const auto& [field, value] : after) {
        if (!IsWeeklyMap(field) || !field.endsWith(calendar) || value == before[field]) continue;
        Restore(before, bent, field);
        const QString moved = field.chopped(calendar.size()) + QString::number(isoYear);
        ValueMap weeks = before[moved].IsMap() ? before[moved].AsMap() : ValueMap();
        for (const auto& [week, times] : value.AsMap())
            weeks[week] = Count(weeks.Get(week)) + Count(times) - Count(before[field][week]);
        bent[moved] = std::move(weeks);
    }
    after = std::move(bent);
}

// One who went and whose seat another took is not charged, as a count that reads only the seats' last holders has it.
void TakenSeatUncharged(const BentCount& count, const QString& id, const Value& before, ValueMap& after) {
    if (!count.Seated(id)) after = before.AsMap();
}

// A profile read beside the event loop, for a request put off and served again, is not counted.
void PutOffUncounted(const BentCount& count, const QString&, const Value& before, ValueMap& after) {
    if (count.SizeBefore() > server::limits::bytesLoadedInLine) after = before.AsMap();
}

struct Planted {
    const char* name;
    std::uint64_t seed;
    BentCount::Bend bend;
    // What the run's verdict names; empty where it must pass.
    QString caught;
};

class PlantedFaults : public testing::TestWithParam<Planted> {};

// The same match, with its mishaps, against the honest server passes, and against each bent one fails on the figure
// that the fault leaves wrong.
TEST_P(PlantedFaults, FailTheRunThatPassesWithout) {
    const Planted& planted = GetParam();
    const FaultRun* played = nullptr;
    FaultRun run(game, planted.seed, [&](std::unique_ptr<server::Store> disk) -> std::unique_ptr<server::Store> {
        if (!planted.bend) return disk;
        return std::make_unique<BentCount>(std::move(disk), planted.bend, [&played] { return played->ServerTime(); });
    });
    played = &run;
    QString verdict;
    try {
        run.Play();
    } catch (const Violation& violation) {
        verdict = violation.what();
    }
    if (planted.caught.isEmpty()) {
        EXPECT_EQ(verdict, "");
    } else {
        EXPECT_TRUE(verdict.contains(planted.caught)) << verdict.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Count, PlantedFaults,
    testing::Values(Planted{"None", leaverGone, {}, {}}, Planted{"NoWeeklyMap", leaverGone, NoWeeklyMaps, "Weekly"},
                    Planted{"NoPlayedWith", leaverGone, NoPlayedWith, "playedWith"},
                    Planted{"LeaverChargedAsLoser", leaverGone, LeaverAsLoser, "leaves"},
                    Planted{"NoneAtAClosedTable", closedTable, {}, {}},
                    Planted{"ClosedTableCountedAsOpen", closedTable, ClosedAsOpen, "Weekly"},
                    Planted{"NoneWithASeatTakenOver", seatTakenOver, {}, {}},
                    Planted{"TakenSeatsLeaverUncharged", seatTakenOver, TakenSeatUncharged, "leaves"},
                    Planted{"NoneAtAYearsEnd", yearsEnd, {}, {}},
                    Planted{"WeeksOfTheIsoYear", yearsEnd, WeeksOfTheIsoYear, "Weekly"},
                    Planted{"NoneWithAProfilePutOff", profilePutOff, {}, {}},
                    Planted{"PutOffProfileUncounted", profilePutOff, PutOffUncounted, "player "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlo::tools
