#pragma once

#include <set>

#include "platform/wire/document.h"
#include "server/store/store.h"

// Which documents can be found by what. An index is named after its collection and field.
namespace tavlo::server {

struct Title;

// The index of each claimed handle's confusable skeleton, beside "handleLower".
inline const QString skeletonField = QStringLiteral("handleSkeleton");

QString IndexName(const QString& collection, const QString& field);
// The place before every entry of that key.
IndexEntry StartOf(const QString& collection, const QString& field, const QString& key);
// The key of one week in the index of a weekly map.
QString WeekIndexKey(const QString& year, const QString& week);
// A history's rank: the newest comes first.
std::int64_t HistoryRank(const Value& fields);

std::set<IndexEntry> IndexEntriesOf(const DocumentPath& path, const Value& fields, const Title& title);

// Adds what the store's version lacks to its indexes, to be committed with the store's new version.
void CatchUp(Store& store);

}  // namespace tavlo::server
