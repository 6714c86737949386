/*
 * Builds the answer to a leaderboard request from BoardStandings, without loading a document. Read
 * keeps the last year's result for a few seconds, and Compute fills it with four boards through
 * Best.
 */
#include "server/documents/leaderboards.h"

#include <QRegularExpression>

#include "platform/base/clock.h"
#include "server/base/names.h"
#include "server/base/title.h"
#include "server/base/values.h"
#include "server/documents/board_standings.h"
#include "server/documents/indexes.h"

namespace tavlo::server {
namespace {

constexpr std::chrono::seconds cacheLifetime{5};

}  // namespace

Value Leaderboards::Read(const QString& year) {
    static const QRegularExpression fourDigits(R"(\A[0-9]{4}\z)");
    // A year becomes part of field names and index keys, so anything but four digits gets an empty
    // value.
    if (!fourDigits.match(year).hasMatch()) return {};
    // Only one year is kept: asking for another replaces it, even within the five seconds.
    if (year != cachedYear || clock.Now() >= cachedUntil) {
        cached = Compute(year);
        cachedYear = year;
        cachedUntil = clock.Now() + cacheLifetime;
    }
    // Set on each read, so a cached answer also carries the present time.
    cached["time"] = clock.UtcNow();
    return cached;
}

ValueMap Leaderboards::Compute(const QString& year) const {
    const QString week = WeekIndexKey(year, standings.Week());
    const QString feat = title.leaderboardComp + "Weekly";
    return {{"stars", Best("stars", {}, year)},
            {"trophyCount", Best("trophyCount", {}, year)},
            {"winsWeekly", Best("winsWeekly", week, year)},
            {feat, Best(feat, week, year)}};
}

ValueList Leaderboards::Best(const QString& field, const QString& key, const QString& year) const {
    ValueList best;
    for (const IndexEntry& place : standings.Best({IndexName(collections::users, field), key})) {
        const Value& shown = standings.Shown(place.id);
        ValueMap entry{{"userId", place.id}, {"handle", shown["handle"]}};
        for (const char* name : {"avatar", "stars", "trophyCount"}) entry[name] = shown[name];
        for (const QString& name : {"winsWeekly" + year, title.leaderboardComp + "Weekly" + year}) {
            // A player with no weekly map for that year gets an empty one, so the entry holds a
            // map either way.
            entry[name] = shown[name].IsMap() ? shown[name] : Value(ValueMap());
        }
        best.push_back(std::move(entry));
    }
    return best;
}

}  // namespace tavlo::server
