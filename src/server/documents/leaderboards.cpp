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
// Many times as many as four boards of one year hold.
constexpr std::size_t mostShown = 1'000;

// One entry that does not decode would cost every reader the rest of the list.
Value Readable(const Value& number) { return FitsInt(number) ? number : Value(0); }

}  // namespace

Leaderboards::Leaderboards(const Title& title, const Clock& clock, Documents& documents)
    : title(title), clock(clock), documents(documents) {
    documents.Observe(std::bind_front(&Leaderboards::OnCommitted, this));
}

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
    onBoards.clear();
    const QString week = WeekIndexKey(year, WeekKey(clock.UtcNow()));
    const QString feat = title.leaderboardComp + "Weekly";
    ValueMap boards{{"stars", Best("stars", {}, year)},
                    {"trophyCount", Best("trophyCount", {}, year)},
                    {"winsWeekly", Best("winsWeekly", week, year)},
                    {feat, Best(feat, week, year)}};
    if (shown.size() > mostShown) {
        std::erase_if(shown, [this](const auto& player) { return !onBoards.contains(player.first); });
    }
    return boards;
}

ValueList Leaderboards::Best(const QString& field, const QString& key, const QString& year) {
    ValueList best;
    for (const QString& userId : documents.ScanIds(StartOf(collections::users, field, key), key, places)) {
        const Value& fields = Shown(userId);
        ValueMap entry{{"userId", userId}, {"handle", fields["handle"]}};
        for (const char* name : {"avatar", "stars", "trophyCount"}) entry[name] = Readable(fields[name]);
        for (const QString& name : {"winsWeekly" + year, title.leaderboardComp + "Weekly" + year}) {
            ValueMap weeks;
            for (const auto& [week, score] : EntriesOf(fields[name])) weeks[week] = Readable(score);
            entry[name] = std::move(weeks);
        }
        best.push_back(std::move(entry));
    }
    return best;
}

const Value& Leaderboards::Shown(const QString& userId) {
    onBoards.insert(userId);
    const auto [place, fresh] = shown.try_emplace(userId);
    if (fresh) place->second = ShownOf(documents.Get({collections::users, userId}).fields);
    return place->second;
}

Value Leaderboards::ShownOf(const Value& fields) const {
    static const QRegularExpression weekly(R"(Weekly[0-9]{4}\z)");
    const QStringList stems{"winsWeekly", title.leaderboardComp + "Weekly"};
    std::vector<ValueMap::Entry> kept;
    for (const auto& [field, value] : EntriesOf(fields)) {
        const bool isWeekly = weekly.match(field).hasMatch() && stems.contains(field.chopped(4));
        if (isWeekly || field == "handle" || field == "avatar" || field == "stars" || field == "trophyCount") {
            kept.emplace_back(field, value);
        }
    }
    return ValueMap(std::move(kept));
}

void Leaderboards::OnCommitted(const DocumentPath& path, const Value& fields) {
    if (path.collection != collections::users) return;
    if (const auto player = shown.find(path.id); player != shown.end()) player->second = ShownOf(fields);
}

}  // namespace tavlo::server
