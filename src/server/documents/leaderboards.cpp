#include "server/documents/leaderboards.h"

#include <QRegularExpression>

#include "core/calendar.h"
#include "platform/base/clock.h"
#include "server/documents/documents.h"
#include "server/documents/indexes.h"
#include "server/names.h"
#include "server/title.h"
#include "server/values.h"

namespace tavlo::server {
namespace {

constexpr int places = 30;
constexpr std::chrono::seconds cacheLifetime{5};

// One entry that does not decode would cost every reader the rest of the list.
Value Readable(const Value& number) { return FitsInt(number) ? number : Value(0); }

}  // namespace

Value Leaderboards::Read(const QString& year) {
    static const QRegularExpression fourDigits(R"(\A[0-9]{4}\z)");
    if (!fourDigits.match(year).hasMatch()) return {};
    if (year != cachedYear || clock.Now() >= cachedUntil) {
        cached = Compute(year);
        cachedYear = year;
        cachedUntil = clock.Now() + cacheLifetime;
    }
    cached["time"] = clock.UtcNow();
    return cached;
}

ValueMap Leaderboards::Compute(const QString& year) {
    const QString week = WeekIndexKey(year, WeekKey(clock.UtcNow()));
    const QString feat = title.leaderboardComp + "Weekly";
    return {{"stars", Best("stars", {}, year)},
            {"trophyCount", Best("trophyCount", {}, year)},
            {"winsWeekly", Best("winsWeekly", week, year)},
            {feat, Best(feat, week, year)}};
}

ValueList Leaderboards::Best(const QString& field, const QString& key, const QString& year) {
    ValueList best;
    for (const Document& user :
         documents.Scan(collections::users, StartOf(collections::users, field, key), key, places)) {
        ValueMap entry{{"userId", user.id}, {"handle", user.fields["handle"]}};
        for (const char* name : {"avatar", "stars", "trophyCount"}) entry[name] = Readable(user.fields[name]);
        for (const QString& name : {"winsWeekly" + year, title.leaderboardComp + "Weekly" + year}) {
            ValueMap weeks;
            for (const auto& [week, score] : EntriesOf(user.fields[name])) weeks[week] = Readable(score);
            entry[name] = std::move(weeks);
        }
        best.push_back(std::move(entry));
    }
    return best;
}

}  // namespace tavlo::server
