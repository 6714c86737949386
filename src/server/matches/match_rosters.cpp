#include "server/matches/match_rosters.h"

#include <algorithm>
#include <map>

#include "core/room_settings.h"
#include "platform/base/clock.h"
#include "platform/wire/tree.h"
#include "server/base/configuration.h"
#include "server/base/names.h"
#include "server/base/title.h"
#include "server/base/values.h"
#include "server/documents/documents.h"
#include "server/matches/match_figures.h"
#include "server/tree/room_node.h"
#include "server/tree/tree.h"

namespace tavlo::server {
namespace {

constexpr std::int64_t defaultLeavePenalty = 20;

// Each seat's last holder: a robot, or a member with the short map that the others see of him. An empty seat keeps
// who held it, as does a seat whose holder has left the room.
Value Noted(Value roster, const Value& room) {
    for (const auto& [seat, holder] : EntriesOf(room[u"p"])) {
        const QString id = TextOf(holder).trimmed();
        if (id == room::robotSeat) {
            roster.EditMap()[seat] = ValueMap{{"i", id}};
        } else if (const Value& member = room[u"u"][id]; !id.isEmpty() && member.IsMap()) {
            roster.EditMap()[seat] = ValueMap{{"i", id}, {"m", member}};
        }
    }
    return roster;
}

// A holder who has gone out of the room keeps his seat; once the master has freed it for another, he is noted among
// those who left the match, whom its end charges as leavers whoever sits there after them.
Value NotedGone(Value roster, const Value& room) {
    for (const Seat seat : allSeats) {
        const QString id = HolderOf(roster, seat);
        if (!IsHuman(id) || room::HasMember(room, id) || TextOf(room[u"p"][QString::number(seat.Index())]) == id)
            continue;
        PutNode(roster, {goneFromTheRoster.toString(), id}, seat.Index());
    }
    return roster;
}

}  // namespace

void MatchRosters::OnRoomWritten(const QString& roomId, const Value& before, const Value& after) {
    const bool wasRunning = room::IsRunning(before);
    const bool isRunning = room::IsRunning(after);
    if (!wasRunning && !isRunning) return;
    if (wasRunning && isRunning && before[u"p"] == after[u"p"] && before[u"u"] == after[u"u"]) return;

    const Value roster = Noted(wasRunning ? tree.Get(roots::rosters, roomId) : Value(), wasRunning ? before : after);
    if (isRunning) return tree.Put(roots::rosters, roomId, Noted(NotedGone(roster, after), after));

    tree.Put(roots::rosters, roomId, {});
    if (!room::IsFinished(after)) return;
    if (room::IsTournamentTable(after)) DecideTable(roomId, after);
    if (roster.IsNull()) return;
    Count(after, roster);
    // Only a match that the rules can read has an end panel to rate from.
    if (!ReadTableResult(title, after).IsNull()) OfferRatings(after, roster);
}

std::vector<DocumentPath> MatchRosters::Counted(const QString& roomId, const Value& before) const {
    const Value roster = Noted(tree.Get(roots::rosters, roomId), before);
    std::vector<DocumentPath> counted;
    for (const QString& id : CountedHumans(roster)) counted.push_back({collections::users, id});
    return counted;
}

void MatchRosters::Count(const Value& room, const Value& roster) {
    // Each player's document is loaded once, for the stars that his figures follow from and then to count them in.
    std::map<QString, Document> loaded;
    const auto load = [&](const QString& id) -> const Document& {
        const auto [place, fresh] = loaded.try_emplace(id);
        if (fresh) place->second = documents.Get({collections::users, id});
        return place->second;
    };
    const Value penalty = configuration.Values().Get("leave_penalty");
    const Instant now = clock.UtcNow();
    const FigureSources sources{title.rules,
                                [&](const QString& id) -> Value {
                                    const Value& fields = load(id).fields;
                                    return fields.IsNull() ? Value() : Value(IntegerOf(fields["stars"]));
                                },
                                static_cast<int>(penalty.IsInteger() ? penalty.AsInteger() : defaultLeavePenalty), now};
    for (const auto& [playerId, figures] : ReadFinishedMatch(sources, room, roster)) {
        const DocumentPath path{collections::users, playerId};
        DocumentWrite counted{DocumentWrite::Kind::Update, path};
        const Document& stored = load(playerId);
        // So that no value of one player's, nor one that the count would reach, makes his account unreadable, or the
        // count of the others fail.
        for (const auto& [field, amount] : EntriesOf(figures[u"fields"])) {
            const std::int64_t current = IntegerOf(NodeAt(stored.fields, field.split('.')));
            counted.fields[field] = Value::Increment(CountedStep(current, IntegerOf(amount)));
        }
        // Replaced, not merged: those of the last match.
        if (!EntriesOf(figures[u"with"]).empty()) counted.fields["playedWith"] = figures[u"with"];
        documents.Put(path, ApplyWrite(stored.fields, counted, now), stored);
    }
}

// The end of the match offers each member who saw it to rate the humans who played, at a table that is open to all.
void MatchRosters::OfferRatings(const Value& room, const Value& roster) {
    if (RoomSettings::Unpack(room[u"h"]).seatingPermissions != Seating::Free) return;
    for (const auto& [memberId, member] : EntriesOf(room[u"u"])) {
        ValueMap rateable;
        for (const Seat seat : allSeats) {
            const QString playerId = HolderOf(roster, seat);
            if (IsHuman(playerId) && playerId != memberId) rateable[playerId] = true;
        }
        tree.Put(roots::ratings, memberId, std::move(rateable));
    }
}

// A table's room id is "<tournament>_<round>_<table>". Its result is the one that its match gave as it ended, once.
void MatchRosters::DecideTable(const QString& roomId, const Value& room) {
    const QString tournamentId = roomId.section('_', 0, 0);
    const QString round = roomId.section('_', 1, 1);
    Value tournament = tree.Get(roots::tournaments, tournamentId);
    const Value& table = tournament[round][roomId];
    const Value result = ReadTableResult(title, room);
    if (!table.IsMap() || !table[u"r"].IsNull() || result.IsNull()) return;
    PutNode(tournament, {round, roomId, "r"}, result[u"r"]);
    PutNode(tournament, {round, roomId, "s"}, result[u"s"]);
    tree.Put(roots::tournaments, tournamentId, tournament);
}

bool MatchRosters::MayRate(const QString& raterId, const QString& targetId) const {
    return tree.Get(roots::ratings, raterId)[targetId] == true;
}

void MatchRosters::SpendRating(const QString& raterId, const QString& targetId) {
    Value rateable = tree.Get(roots::ratings, raterId);
    if (rateable.IsMap()) rateable.EditMap().Erase(targetId);
    tree.Put(roots::ratings, raterId, rateable);
}

}  // namespace tavlo::server
