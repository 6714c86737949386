/*
 * Builds the writes that seat players, start matches and handle requests to join. UpdateSeat and
 * LockRoom each gather one update map, to which AddMatchStart and AddMissingDeal add their fields,
 * and send it through the room writer in one go. Requests and deletion go straight to the realtime
 * database, at paths made from room and user ids.
 */
#include "rooms/table_management.h"

#include <algorithm>

#include "core/account_state.h"
#include "core/game_rules.h"
#include "core/ids.h"
#include "platform/cloud/realtime.h"
#include "rooms/room_paths.h"
#include "rooms/room_writer.h"
#include "rooms/table_state.h"

namespace tavlo {

TableManagement::TableManagement(const RoomsContext& context, const TableState& state, RoomWriter& writer)
    : context(context), state(state), writer(writer) {}

bool TableManagement::IsMaster() const {
    if (!state.room) return false;
    const Room& room = *state.room;
    const QString userId = context.account.GetUserId();
    if (room.primaryHost == ShortenID(userId)) return true;
    const auto isHost = [&](const UserPtr& user) { return ShortenID(user->id) == room.primaryHost; };
    // An empty list passes none_of too, so emptiness must be checked before front(). With the host
    // gone and users A and B listed in that order, only A is master.
    return std::ranges::none_of(room.users, isHost) && !room.users.empty() && room.users.front()->id == userId;
}

void TableManagement::UpdateSeat(Seat seat, const QString& id, Done failed) {
    if (!state.room) return;
    const Room& room = *state.room;
    ValueMap update{{SeatKey("p", seat), id}, {SeatKey("i", seat), nullptr}};
    // availableSeats still counts the seat being filled, so 1 means that this id takes the last
    // one.
    if (id != freeSeat && room.availableSeats <= 1 && !room.Running() && room.autoStart) AddMatchStart(update, room);
    AddMissingDeal(update);

    // Of two players who sit down at once, only one may deal. The other still gets the seat.
    const auto written = [=, this, dealt = Undealt(), roomId = room.id](const Error& error) {
        if (!error) return;
        // The write carried a deal, and the match has since been dealt by another, so the retry
        // goes out without one. Other failures go to the caller, as does one that arrives after
        // the player has left the room.
        if (dealt && state.IsAt(roomId) && !Undealt()) return UpdateSeat(seat, id, failed);
        failed(error);
    };
    writer.UpdateRoom(std::move(update), {this, written});
}

void TableManagement::LockRoom(Done done) {
    if (!state.room || state.room->Running()) return;
    // A tournament table skips both checks, for free seats and for the master.
    if (!state.room->IsTournament() && (state.room->availableSeats > 0 || !IsMaster())) return;
    ValueMap update;
    AddMatchStart(update, *state.room);
    AddMissingDeal(update);
    writer.UpdateRoom(std::move(update), std::move(done));
}

// The server makes tournament tables, and it does not deal.
bool TableManagement::Undealt() const { return state.match && state.match->h == 0 && state.match->a == 0; }

void TableManagement::AddMissingDeal(ValueMap& update) const {
    if (!Undealt()) return;
    ValueMap node = state.room->dict;
    // StartFirstRound is given the node, not the update, so new settings go into both: the copy
    // for dealing, the update for storing.
    if (!node.Contains("g")) node["g"] = update["g"] = context.rules.PackMatchSettings(0, DefaultOf);
    update["0/0"] = context.rules.StartFirstRound(node, context.random).ToValue();
}

void TableManagement::SendJoinRequest(const QString& roomId, Done done) {
    // The id becomes part of a database path, so it is checked first.
    if (!context.account.myAccount() || !IsSafeId(roomId)) return done({ErrorCode::BadRequest, "not a room id"});
    ValueMap request = context.account.myAccount()->ShortDict();
    request["w"] = static_cast<int>(JoinRequest::Status::Pending);
    context.realtime.Update(RoomPath(roomId) + "/w", {{context.account.GetUserId(), request}}, std::move(done));
}

void TableManagement::AcceptJoinRequest(const QString& roomId, const QString& userId, Done done) {
    Answer(roomId, userId, JoinRequest::Status::Accepted, std::move(done));
}

void TableManagement::RejectJoinRequest(const QString& roomId, const QString& userId, Done done) {
    Answer(roomId, userId, JoinRequest::Status::Rejected, std::move(done));
}

void TableManagement::Answer(const QString& roomId, const QString& userId, JoinRequest::Status status, Done done) {
    if (!IsSafeId(roomId) || !IsSafeId(userId)) return;
    context.realtime.Update(RoomPath(roomId) + "/w/" + userId, {{"w", static_cast<int>(status)}}, std::move(done));
}

void TableManagement::DeleteRoom(const QString& roomId, Done done) {
    if (!IsSafeId(roomId)) return done({ErrorCode::BadRequest, "not a room id"});
    context.realtime.Remove(RoomPath(roomId), std::move(done));
}

}  // namespace tavlo
