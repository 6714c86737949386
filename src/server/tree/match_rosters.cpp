/*
 * Follows a room's seats while its match runs and, when the match finishes, turns the last roster
 * into two kinds of permission. One holds the figures that the finishing writer may record, for a
 * limited time, and the other names the players whom each member may rate. Those who judge later
 * writes ask through FiguresOf and MayRate, and use the permissions up through Spend and
 * SpendRating. All of this state lives in the tree, so nothing is kept in the object itself.
 */
#include "server/tree/match_rosters.h"

#include "core/room_settings.h"
#include "platform/base/clock.h"
#include "server/documents/documents.h"
#include "server/extras/configuration.h"
#include "server/names.h"
#include "server/title.h"
#include "server/tree/match_figures.h"
#include "server/tree/room_node.h"
#include "server/tree/tree.h"
#include "server/values.h"

namespace tavlo::server {
namespace {

// How long after the finish its figures may still be written.
constexpr std::chrono::minutes timeToCount{5};
// Stands in where the configuration has no integer for "leave_penalty".
constexpr std::int64_t defaultLeavePenalty = 20;

// Each seat's last holder: a robot, or a member with the stars of his short map. An empty seat keeps who held it,
// as does a seat whose holder has left the room.
Value Noted(Value roster, const Value& room) {
    for (const auto& [seat, holder] : EntriesOf(room[u"p"])) {
        // Trimming turns an excluded seat, a single space, into an empty id, which is passed over
        // like a free seat.
        const QString id = TextOf(holder).trimmed();
        if (id == room::robotSeat) {
            roster.EditMap()[seat] = ValueMap{{"i", id}};
        } else if (const Value& member = room[u"u"][id]; !id.isEmpty() && member.IsMap()) {
            roster.EditMap()[seat] = ValueMap{{"i", id}, {"s", IntegerOf(member[u"s"])}};
        }
    }
    return roster;
}

}  // namespace

void MatchRosters::OnRoomWritten(const QString& writerId, const QString& roomId, const Value& before,
                                 const Value& after) {
    const bool wasRunning = room::IsRunning(before);
    const bool isRunning = room::IsRunning(after);
    if (!wasRunning && !isRunning) return;
    // The roster depends on "p" and "u" alone, so a running match's other writes, such as its
    // moves, cost nothing here.
    if (wasRunning && isRunning && before[u"p"] == after[u"p"] && before[u"u"] == after[u"u"]) return;

    // A match that starts begins with an empty roster, so no holder from an earlier match is
    // carried over. In a running one, the state before the write is noted first, as the finishing
    // write empties the seats.
    const Value roster = Noted(wasRunning ? tree.Get(roots::rosters, roomId) : Value(), wasRunning ? before : after);
    if (isRunning) return tree.Put(roots::rosters, roomId, Noted(roster, after));

    // The match has stopped. Its roster goes in any case, but only a finished match yields figures
    // and ratings.
    tree.Put(roots::rosters, roomId, {});
    if (!room::IsFinished(after)) return;
    // A tournament's table keeps the result that its match gave as it ended, whatever is written into it later.
    if (room::IsTournamentTable(after)) tree.Put(roots::tableResults, roomId, ReadTableResult(title, after));
    if (!roster.IsNull()) Finish(writerId, before, after, roster);
}

void MatchRosters::Finish(const QString& writerId, const Value& before, const Value& room, const Value& roster) {
    const Value penalty = configuration.Values().Get("leave_penalty");
    const FigureSources sources{title,
                                [this](const QString& id) {
                                    return documents.Get({collections::users, id}).fields["stars"];
                                },
                                static_cast<int>(penalty.IsInteger() ? penalty.AsInteger() : defaultLeavePenalty)};
    const ValueMap figures = ReadFinishedMatch(sources, before, room, roster);
    // A finish without figures also withdraws what the same writer was still allowed from an
    // earlier one.
    if (figures.empty()) return tree.Put(roots::finishes, writerId, {});
    tree.Put(roots::finishes, writerId,
             ValueMap{{"until", ToUnixMs(clock.UtcNow() + timeToCount)}, {"players", figures}});

    // The end of the match offers to rate the others, at a table that is open to all.
    if (RoomSettings::Unpack(room[u"h"]).seatingPermissions != Seating::Free) return;
    // Each member still in the room gets his own list, in place of any older one, without robots
    // and himself. With A, B, a robot and C on the roster, A may rate B and C.
    for (const auto& [memberId, member] : EntriesOf(room[u"u"])) {
        ValueMap rateable;
        for (const auto& [seat, holder] : EntriesOf(roster)) {
            const QString playerId = TextOf(holder[u"i"]);
            if (playerId != room::robotSeat && playerId != memberId) rateable[playerId] = true;
        }
        tree.Put(roots::ratings, memberId, std::move(rateable));
    }
}

Value MatchRosters::FiguresOf(const QString& finisherId, const QString& playerId) const {
    const Value finish = tree.Get(roots::finishes, finisherId);
    // Once "until" is reached, the answer is null, though the node itself stays until it is spent
    // or replaced.
    return ToUnixMs(clock.UtcNow()) < IntegerOf(finish["until"]) ? finish["players"][playerId] : Value();
}

void MatchRosters::Spend(const QString& finisherId) { tree.Put(roots::finishes, finisherId, {}); }

bool MatchRosters::MayRate(const QString& raterId, const QString& targetId) const {
    return tree.Get(roots::ratings, raterId)[targetId] == true;
}

void MatchRosters::SpendRating(const QString& raterId, const QString& targetId) {
    // Only this target is crossed out; the rater may still rate the others on his list.
    Value rateable = tree.Get(roots::ratings, raterId);
    if (rateable.IsMap()) rateable.EditMap().Erase(targetId);
    tree.Put(roots::ratings, raterId, rateable);
}

}  // namespace tavlo::server
