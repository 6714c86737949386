#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <limits>

#include "core/game_rules.h"
#include "platform/wire/tree.h"
#include "rooms/room.h"
#include "server/base/names.h"
#include "server/base/title.h"
#include "server/harness/forwarding_store.h"
#include "sim/online/fault_run.h"

namespace tavlo::tools {
namespace {

using server::collections::users;

// One whose match, at a table open to all, ends with one of four humans gone from the room. Should the runs change so
// that nobody has left by the end, or the table is closed, the leaver's case fails, and wants another seed.
constexpr std::uint64_t seed = 57;
constexpr Project game = Project::Whist;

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

    BentCount(std::unique_ptr<Store> disk, const Bend& bend) : ForwardingStore(std::move(disk)), bend(bend) {}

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

private:
    const Bend& bend;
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

struct Planted {
    const char* name;
    BentCount::Bend bend;
    // What the run's verdict names; empty where it must pass.
    QString caught;
};

class PlantedFaults : public testing::TestWithParam<Planted> {};

// The same match, with its mishaps, against the honest server passes, and against each bent one fails on the figure
// that the fault leaves wrong.
TEST_P(PlantedFaults, FailTheRunThatPassesWithout) {
    const Planted& planted = GetParam();
    FaultRun run(game, seed, [&](std::unique_ptr<server::Store> disk) -> std::unique_ptr<server::Store> {
        if (!planted.bend) return disk;
        return std::make_unique<BentCount>(std::move(disk), planted.bend);
    });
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

INSTANTIATE_TEST_SUITE_P(Count, PlantedFaults,
                         testing::Values(Planted{"None", {}, {}}, Planted{"NoWeeklyMap", NoWeeklyMaps, "Weekly"},
                                         Planted{"NoPlayedWith", NoPlayedWith, "playedWith"},
                                         Planted{"LeaverChargedAsLoser", LeaverAsLoser, "leaves"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlo::tools
