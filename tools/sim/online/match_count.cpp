#include "sim/online/match_count.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

#include "core/ranks.h"
#include "core/room_settings.h"

namespace tavlo::tools {
namespace {

const QStringList plainCounters{"stars", "runs"};
const QStringList weeklyCounters{"totalMatches", "wins", "loses", "leaves"};

QString WeeklyMapOf(const QString& counter, const QString& year) { return counter + "Weekly" + year; }

qint64 Read(const Value& counter) { return counter.IsNull() ? 0 : counter.AsInteger(); }

}  // namespace

MatchCount::MatchCount(const GameRules& rules, const Value& room, Instant at, int leavePenalty)
    : rules(rules),
      match(rules.CreateMatch(room)),
      open(RoomSettings::Unpack(room["h"]).seatingPermissions == Seating::Free),
      special(rules.IsSaimah(*match)),
      leavePenalty(leavePenalty),
      specialWon(rules.weekly_comp() + "s"),
      specialLost(rules.weekly_comp() + "Loses") {
    // The calendar year of the server's time, in UTC, and the ISO number of its week, which at the turn of a year
    // may be the next one's.
    const QDate day = QDateTime::fromMSecsSinceEpoch(ToUnixMs(at), Qt::UTC).date();
    year = QString::number(day.year());
    week = QString::number(day.weekNumber());
}

ValueMap MatchCount::Figures(const Value& account) const {
    QStringList counters = plainCounters + weeklyCounters;
    counters << specialWon << specialLost;
    ValueMap figures;
    for (const QString& counter : counters) figures[counter] = Read(account[counter]);
    if (!account["playedWith"].IsNull()) figures["playedWith"] = account["playedWith"];
    if (!account.IsMap()) return figures;
    // Every year's maps, so that a week counted in the wrong year shows too.
    const QString stems = (weeklyCounters + QStringList{specialWon, specialLost}).join('|');
    const QRegularExpression weekly("\\A(" + stems + ")Weekly\\d+\\z");
    for (const auto& [key, map] : account.AsMap()) {
        if (!weekly.match(key).hasMatch()) continue;
        if (!map.IsMap()) {
            figures[key] = map;
            continue;
        }
        ValueMap weeks;
        for (const auto& [entry, count] : map.AsMap()) {
            if (!count.IsInteger() || count.AsInteger() != 0) weeks[entry] = count;
        }
        if (!weeks.empty()) figures[key] = std::move(weeks);
    }
    return figures;
}

// As the turn flow of the game counts a finished match: a present player by the result, one who left a table open to
// all with the leave penalty, and nobody else.
ValueMap MatchCount::After(ValueMap figures, Seat seat, bool present, const ValueMap& others) const {
    const bool won = rules.HasWon(seat, *match);
    const qint64 stars = Read(figures["stars"]);
    if (present) {
        Add(figures, "totalMatches", 1, false);
        AddStars(figures, rules.GetReceivedPoints(seat, stars, *match));
        Add(figures, won ? "wins" : "loses", 1, open);
        if (special) Add(figures, won ? specialWon : specialLost, 1, open);
        if (!others.empty()) figures["playedWith"] = others;
    } else if (open && rules.HasAbandoned(seat)) {
        Add(figures, "totalMatches", 1, true);
        const double multiplier = GetLoseMultiplier(GetRankFromStars(stars));
        AddStars(figures, std::lround(multiplier * leavePenalty));
        Add(figures, "leaves", 1, true);
        Add(figures, "runs", 1, false);
        if (special && !won) Add(figures, specialLost, 1, true);
    }
    return figures;
}

void MatchCount::Add(ValueMap& figures, const QString& counter, qint64 amount, bool weeklyToo) const {
    figures[counter] = Read(figures[counter]) + amount;
    if (!weeklyToo) return;
    Value& weeks = figures[WeeklyMapOf(counter, year)];
    if (weeks.IsNull()) weeks = ValueMap();
    ValueMap& entries = weeks.EditMap();
    entries[week] = Read(entries.Get(week)) + amount;
}

// The profile reads stars as 32 bits, so a match's step ends at what they hold.
void MatchCount::AddStars(ValueMap& figures, qint64 step) const {
    constexpr qint64 least = std::numeric_limits<int>::min();
    constexpr qint64 most = std::numeric_limits<int>::max();
    figures["stars"] = std::clamp(Read(figures["stars"]) + step, least, most);
}

QString Difference(const ValueMap& counted, const ValueMap& expected) {
    for (const ValueMap* side : {&counted, &expected}) {
        for (const auto& [key, value] : *side) {
            const Value has = counted.Get(key);
            const Value wants = expected.Get(key);
            if (!(has == wants)) return QString("has %1 %2, not %3").arg(has.ToString(), key, wants.ToString());
        }
    }
    return {};
}

}  // namespace tavlo::tools
