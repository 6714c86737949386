#include "server/documents/leaderboards.h"

#include <QRegularExpression>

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
    const QString week = WeekKey(year, QString::number(ToDateTime(clock.UtcNow()).date().weekNumber()));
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
        // One entry that does not decode would cost every reader the rest of the list.
        const auto number = [](const Value& value) {
            return value.IsInteger() && std::in_range<int>(value.AsInteger()) ? value : Value(0);
        };
        ValueMap entry{{"userId", user.id}, {"handle", user.fields["handle"]}};
        for (const char* name : {"avatar", "stars", "trophyCount"}) entry[name] = number(user.fields[name]);
        for (const QString& name : {"winsWeekly" + year, title.leaderboardComp + "Weekly" + year}) {
            ValueMap weeks;
            for (const auto& [week, score] : EntriesOf(user.fields[name])) weeks[week] = number(score);
            entry[name] = std::move(weeks);
        }
        best.push_back(std::move(entry));
    }
    return best;
}

}  // namespace tavlo::server
