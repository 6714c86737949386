/*
 * Works out from a document's fields which index entries it should have, as a set that depends on
 * nothing but the path, the fields and the title. Documents::Reindex compares the sets from before
 * and after a write and stores the difference, so an entry formed differently here would leave old
 * ones behind. CatchUp forms skeleton entries a second time, straight from the store, and has to
 * match.
 */
#include "server/documents/indexes.h"

#include <limits>

#include "server/base/names.h"
#include "server/base/title.h"
#include "server/base/values.h"
#include "server/documents/handle_skeleton.h"

namespace tavlo::server {
namespace {

constexpr qsizetype yearDigits = 4;

class Collector {
public:
    Collector(const DocumentPath& path, const Value& fields) : path(path), fields(fields) {}

    void AddText(const QString& field, const Value& text, std::int64_t rank = 0) {
        if (!TextOf(text).isEmpty()) entries.insert({IndexName(path.collection, field), text.AsText(), rank, path.id});
    }

    void AddField(const QString& field) { AddText(field, fields[field]); }

    // The highest score comes first.
    void AddScore(const QString& field, const QString& key, const Value& score) {
        // Ranks ascend, so the score is negated: 120 is kept as -120 and comes before 80 as -80.
        // Zero or less gets no entry.
        if (IntegerOf(score) > 0) entries.insert({IndexName(path.collection, field), key, -score.AsInteger(), path.id});
    }

    void AddWeeklyScores(const QString& stem) {
        for (const auto& [field, weeks] : EntriesOf(fields)) {
            // With the stem "winsWeekly", the field "winsWeekly2024" gives the year "2024", and
            // its week "07" the key "2024.07". The index is named by the stem alone, so one index
            // holds all years.
            if (field.size() != stem.size() + yearDigits || !field.startsWith(stem)) continue;
            for (const auto& [week, score] : EntriesOf(weeks))
                AddScore(stem, WeekIndexKey(field.right(yearDigits), week), score);
        }
    }

    std::set<IndexEntry> entries;

private:
    const DocumentPath& path;
    const Value& fields;
};

}  // namespace

QString IndexName(const QString& collection, const QString& field) { return collection + '.' + field; }

IndexEntry StartOf(const QString& collection, const QString& field, const QString& key) {
    return {IndexName(collection, field), key, std::numeric_limits<std::int64_t>::min(), {}};
}

QString WeekIndexKey(const QString& year, const QString& week) { return year + '.' + week; }

std::int64_t HistoryRank(const Value& fields) {
    const Value& time = fields["t"];
    // Raising negative times to 0 also keeps the negation from overflowing.
    return -std::max<std::int64_t>(0, time.IsInstant() ? ToUnixMs(time.AsInstant()) : IntegerOf(time));
}

std::set<IndexEntry> IndexEntriesOf(const DocumentPath& path, const Value& fields, const Title& title) {
    Collector index(path, fields);
    if (path.collection == collections::reports) index.AddField("against");
    if (path.collection == collections::histories) {
        for (const Value& id : ItemsOf(fields["privateIds"])) index.AddText("privateIds", id, HistoryRank(fields));
    }
    if (path.collection == collections::users) {
        index.AddField("userId");
        index.AddField("handleLower");
        index.AddText(skeletonField, HandleSkeleton(TextOf(fields["handleLower"])));
    }
    // Losing the handle takes a player off all the boards, since the next Reindex finds these
    // entries gone.
    if (path.collection == collections::users && !TextOf(fields["handle"]).isEmpty()) {
        index.AddScore("stars", {}, fields["stars"]);
        index.AddScore("trophyCount", {}, fields["trophyCount"]);
        index.AddWeeklyScores("winsWeekly");
        index.AddWeeklyScores(title.leaderboardComp + "Weekly");
    }
    return std::move(index.entries);
}

void CatchUp(Store& store) {
    if (store.Version() >= storeVersion) return;
    constexpr int page = 1'000;
    // Skeletons that an older server computed differently are computed afresh.
    for (auto entries = store.ListIndex(StartOf(collections::users, skeletonField, {}), page); !entries.empty();
         entries = store.ListIndex(entries.back(), page)) {
        // The last entry still marks where the next page starts, though it has itself been
        // removed.
        for (const IndexEntry& stale : entries) store.RemoveFromIndex(stale);
    }
    for (auto entries = store.ListIndex(StartOf(collections::users, "handleLower", {}), page); !entries.empty();
         entries = store.ListIndex(entries.back(), page)) {
        for (const IndexEntry& claim : entries) {
            const QString skeleton = HandleSkeleton(claim.key);
            // Rank 0 and this key are what AddText gives for the same handle, so a later Reindex
            // can find and remove the entry.
            if (!skeleton.isEmpty())
                store.AddToIndex({IndexName(collections::users, skeletonField), skeleton, 0, claim.id});
        }
    }
    store.MarkCurrent();
}

}  // namespace tavlo::server
