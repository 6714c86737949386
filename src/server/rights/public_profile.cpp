/*
 * Cuts a player's document down to what another reader may see of it. PublicProfile passes a field
 * whole if IsPublic accepts it, trims three lists through OwnEntries and drops the rest. A new
 * field therefore stays hidden until it is named here.
 */
#include "server/rights/public_profile.h"

#include <QRegularExpression>
#include <QSet>

#include "server/base/values.h"
#include "server/tree/shapes.h"

namespace tavlo::server {
namespace {

bool IsPublic(const QString& field) {
    static const QSet<QString> profile{
        "userId",   "handle", "handleLower", "username",  "avatar",       "bio",      "rank",    "stars",
        "verified", "tester", "trophyCount", "ratingSum", "ratingNumber", "lastSeen", "friends", "PSH_token"};
    static const QSet<QString> statistics{"totalMatches", "wins",       "winsRow",    "loses",       "leaves",
                                          "runs",         "retrievals", "eloRank",    "fifties",     "fiftiesRow",
                                          "fiftyLoses",   "saimahs",    "saimahsRow", "saimahLoses", "seeks",
                                          "seeksRow",     "seekLoses",  "heartless",  "heartlessRow"};
    // The end anchor admits "Weekly2024" but not "Weekly20245".
    static const QRegularExpression weeklyMap(R"(Weekly[0-9]{4}\z)");
    return profile.contains(field) || statistics.contains(field) || weeklyMap.match(field).hasMatch();
}

// A map comes back as a map and anything else as a list, empty if the reader has no entry there.
Value OwnEntries(const Value& entries, const QString& readerId) {
    if (entries.IsMap()) return Lists(entries, readerId) ? ValueMap{{readerId, entries[readerId]}} : ValueMap();
    ValueList own;
    for (const Value& entry : ItemsOf(entries)) {
        // An entry is either the bare id or a record about the reader.
        if (entry == readerId || IsAbout(entry, readerId)) own.push_back(entry);
    }
    return own;
}

}  // namespace

Value PublicProfile(const Value& fields, const QString& readerId) {
    // A null document stays null, so it differs from one whose fields are all hidden, which gives
    // an empty map.
    if (fields.IsNull()) return {};
    std::vector<ValueMap::Entry> visible;
    for (const auto& [field, value] : EntriesOf(fields)) {
        if (IsPublic(field)) {
            visible.emplace_back(field, value);
        } else if (field == "friendRequests" || field == "blockedPlayers" || field == "chatInfo") {
            visible.emplace_back(field, OwnEntries(value, readerId));
        }
    }
    return ValueMap(std::move(visible));
}

}  // namespace tavlo::server
