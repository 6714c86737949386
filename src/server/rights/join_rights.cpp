#include "server/rights/join_rights.h"

#include <algorithm>

#include "core/ids.h"
#include "core/ranks.h"
#include "core/room_settings.h"
#include "server/base/names.h"
#include "server/base/values.h"
#include "server/tree/room_node.h"

namespace tavlo::server {
namespace {

constexpr std::int64_t accepted = 2;

bool HoldsASeat(const Caller& caller, const Value& room) { return room::SeatedUsers(room).contains(caller.id); }

bool IsReserved(const Caller& caller, const Value& room) {
    return std::ranges::any_of(EntriesOf(room[u"v"]),
                               [&](const auto& reservation) { return reservation.second[u"i"] == caller.id; });
}

bool WasAccepted(const Caller& caller, const Value& room) {
    const Value& request = room[u"w"][caller.id];
    return request.IsMap() && IntegerOf(request[u"w"]) == accepted;
}

// "o" begins with the short id of the one who made the room.
bool MadeIt(const Caller& caller, const Value& room) {
    return TextOf(room[u"o"]).left(user_id_max_length) == ShortenID(caller.id);
}

bool PlaysInItsTournament(const Caller& caller, const Value& room) {
    if (!room::IsTournamentTable(room)) return false;
    const QString tournamentId = TextOf(room[u"tor"]);
    return !tournamentId.isEmpty() && !caller.world.Node(roots::tournaments, tournamentId)[u"u"][caller.id].IsNull();
}

// An invitation is a chat message of its own kind from a member of the room to the caller, naming the room first,
// which its sender could write only as a member (see MayChangeChat). It stands while the room does, whoever is still at
// the table, unless its sender has taken it back.
bool InvitesTo(const Value& chat, const QString& senderId, const QString& roomId) {
    const ValueList& messages = ItemsOf(chat[u"messages"]);
    for (std::size_t at = 0; at < messages.size(); ++at) {
        const Value& message = messages[at];
        if (message[u"senderId"] == senderId && message[u"type"] == "invite" &&
            TextOf(message[u"content"]).section('|', 0, 0) == roomId &&
            chat[u"edites"][QString::number(at)][u"delete"] != true) {
            return true;
        }
    }
    return false;
}

// Those who are members, and those whom the server noted as they went out, whose invitations were written as members.
QStringList MembersThenAndNow(const Caller& caller, const QString& roomId, const Value& room) {
    QStringList members;
    for (const Value& group : {room[u"u"], caller.world.Node(roots::departed, roomId)}) {
        for (const auto& [memberId, entry] : EntriesOf(group)) {
            if (!members.contains(memberId)) members << memberId;
        }
    }
    return members;
}

bool WasInvited(const Caller& caller, const QString& roomId, const Value& room) {
    return std::ranges::any_of(MembersThenAndNow(caller, roomId, room), [&](const QString& memberId) {
        if (memberId == caller.id) return false;
        // The conversation is named by both ids, in an order that its readers agree on; either will do here.
        for (const QString& chatId : {caller.id + '_' + memberId, memberId + '_' + caller.id}) {
            if (InvitesTo(caller.world.Fields({collections::chats, chatId}), memberId, roomId)) return true;
        }
        return false;
    });
}

// The server noted him when he went out, whichever way he had come in: a join takes up his request, for one.
bool CameBefore(const Caller& caller, const QString& roomId) {
    return !caller.world.Node(roots::departed, roomId)[caller.id].IsNull();
}

bool HasTheRank(const Caller& caller, const RoomSettings& settings) {
    return GetIndexOfRank(GetRankFromStars(IntegerOf(caller.Profile()[u"stars"]))) >= settings.minRank;
}

// A seat that is kept for him is his whatever the settings say; so is the one that he still holds.
bool MaySit(const Caller& caller, const NodeWrite& w, const RoomSettings& settings) {
    if (IsReserved(caller, w.before) || HoldsASeat(caller, w.before)) return true;
    const bool seatingLets = settings.seatingPermissions != Seating::ByRequest || WasAccepted(caller, w.before);
    return seatingLets && HasTheRank(caller, settings);
}

// A free seat that is kept for nobody else.
bool HasSeatFor(const Caller& caller, const Value& room) {
    return std::ranges::any_of(EntriesOf(room[u"p"]), [&](const auto& seat) {
        const Value& reservation = room[u"v"][seat.first];
        return seat.second == room::freeSeat.toString() && (reservation.IsNull() || reservation[u"i"] == caller.id);
    });
}

// The lobby does not list the room, so its link, shared by the host, is how its players come: whoever could sit down
// may come in first and choose his seat.
bool ComesByTheLink(const Caller& caller, const NodeWrite& w, const RoomSettings& settings) {
    return settings.seatingPermissions == Seating::Unlisted && HasSeatFor(caller, w.before) &&
           MaySit(caller, w, settings);
}

bool WatchesOrReturns(const Caller& caller, const NodeWrite& w, const RoomSettings& settings) {
    const Value& room = w.before;
    return settings.spectators || ComesByTheLink(caller, w, settings) || HoldsASeat(caller, room) ||
           IsReserved(caller, room) || WasAccepted(caller, room) || MadeIt(caller, room) || CameBefore(caller, w.key) ||
           PlaysInItsTournament(caller, room) || WasInvited(caller, w.key, room);
}

}  // namespace

bool MayJoin(const Caller& caller, const NodeWrite& w) {
    if (caller.IsBanned()) return false;
    RoomSettings settings;
    try {
        settings = RoomSettings::Unpack(w.before[u"h"]);
    } catch (const DecodeError&) {
        return false;
    }
    return HoldsASeat(caller, w.after) ? MaySit(caller, w, settings) : WatchesOrReturns(caller, w, settings);
}

}  // namespace tavlo::server
