/*
 * Carries a request for a table through two writes that follow one another: first the player's
 * current table, then the room node. Creating and joining differ only in the fields that they
 * prepare; both pass the same admission check and then share the same path. Once the room is
 * written, listening starts, the round trip is measured and the caller gets the room's id. A
 * failure at either write clears the current table again and hands the error on.
 */
#include "rooms/room_joiner.h"

#include "core/account_state.h"
#include "core/banners.h"
#include "core/game_rules.h"
#include "core/ids.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/prefs.h"
#include "platform/cloud/realtime.h"
#include "rooms/presence.h"
#include "rooms/room_listener.h"
#include "rooms/room_paths.h"
#include "rooms/server_time.h"

namespace tavlo {

RoomJoiner::RoomJoiner(const RoomsContext& context, const Presence& presence, ServerTime& time, RoomListener& listener)
    : context(context), presence(presence), time(time), listener(listener) {}

void RoomJoiner::CreateRoom(bool useDefaults, std::optional<PerSeat<QString>> players, QuickHand quickHand,
                            OnJoined done) {
    // Has to come before the node is built, since CreateRoomDict reads this preference to work out
    // the room's lobby value.
    if (useDefaults) context.prefs.SetInt("seatingPermissions", static_cast<int>(Seating::Free));
    if (const Error refusal = Admit()) return done(refusal, {});

    const QString userId = context.account.GetUserId();
    const PerSeat<QString> seatValues = players.value_or(PerSeat<QString>{{userId, freeSeat, freeSeat, freeSeat}});
    ValueMap node = CreateRoomDict(context.rules, context.prefs, userId, false, quickHand, context.clock.UtcNow());
    AddFirstDeal(node, context.rules.StartFirstRound(node, context.random));
    // CreateRoomDict has already marked the seats that the settings leave out. Those marks stay,
    // whatever `players` says for them.
    for (const Seat seat : allSeats) {
        if (SeatValue(node, seat) != excludedSeat) node[SeatKey("p", seat)] = seatValues[seat];
    }
    // No seat is passed because the seat values above already place the host. Without a room
    // CreateJoinFields leaves "c" alone, so it keeps the 1 that AddFirstDeal set.
    JoinFields join = Fields(Seat::None(), nullptr);
    join.newRoom = true;
    Join(GenerateRoomId(context.random), CreateJoinFields(std::move(node), join), done);
}

void RoomJoiner::JoinRoom(const QString& roomId, Seat seat, RoomPtr room, OnJoined done) {
    if (!IsSafeId(roomId)) return done({ErrorCode::BadRequest, "not a room id"}, {});
    if (const Error refusal = Admit()) return done(refusal, {});
    Join(roomId, CreateJoinFields({}, Fields(seat, room.get())), done);
}

void RoomJoiner::LeaveRoom(Done done) {
    listener.StopRoomListener();
    ClearCurrentTable(std::move(done));
}

// An empty Error lets the player in. Being offline is reported through the error alone, while the
// two refusals for the account also show a banner.
Error RoomJoiner::Admit() const {
    if (!presence.ReadyForTables()) return {ErrorCode::Offline, "not ready to join"};
    if (context.account.banned()) {
        context.banners.ShowBanner({"Account banned", "هذا الحساب محظور"});
        return {ErrorCode::Denied, "banned"};
    }
    if (context.account.suspicious()) {
        context.banners.ShowBanner({"Please review your account", "الرجاء مراجعة الحساب"});
        return {ErrorCode::Denied, "locked out"};
    }
    return {};
}

// The room is kept as a bare pointer, so the result must not outlive the caller's RoomPtr.
// JoinRoom uses it up within one expression.
JoinFields RoomJoiner::Fields(Seat seat, const Room* room) const {
    return {context.account.GetUserId(), context.account.myAccount()->ShortDict(), seat, room};
}

// The current table is written first, so that the server can take the player out of the room should the link drop.
void RoomJoiner::Join(const QString& roomId, const ValueMap& update, const OnJoined& done) {
    // Captures by value: the parameters are references, which may be gone when the server answers.
    const auto noted = [=, this](const Error& error) {
        if (error) return Abandon(error, done);
        WriteJoin(roomId, update, done);
    };
    context.realtime.Set(CurrentTablePath(context.account.GetUserId()), roomId, {this, noted});
}

void RoomJoiner::WriteJoin(const QString& roomId, const ValueMap& update, const OnJoined& done) {
    // The departure is taken here, just before the update is sent, so that the ping covers this
    // write and not the one before it.
    const auto written = [this, roomId, done, checksum = update.Get("c"),
                          departure = time.Depart()](const Error& error) {
        if (error) return Abandon(error, done);
        listener.SetupRoomListener(roomId);
        time.UpdatePing(departure);
        // A spectator's join, or one without a known room, writes no "c", and then there is no
        // checksum to match the server's time with. With a room at c = 7, a seated join passes 8.
        if (checksum.IsInteger()) time.UpdateOffset(departure, checksum.AsInteger());
        done({}, roomId);
    };
    context.realtime.Update(RoomPath(roomId), update, {this, written});
}

void RoomJoiner::Abandon(const Error& error, const OnJoined& done) {
    TAVLO_DEBUG() << "Joining failed: " << error.message;
    // Before the answer, which may well start another join.
    ClearCurrentTable({});
    done(error, {});
}

void RoomJoiner::ClearCurrentTable(Done done) {
    // The path is made from the user's id, so without one there is nothing to remove and the
    // caller gets an error at once.
    const QString userId = context.account.GetUserId();
    if (userId.isEmpty()) return done({ErrorCode::NotSignedIn, "nobody is signed in"});
    context.realtime.Remove(CurrentTablePath(userId), std::move(done));
}

}  // namespace tavlo
