/*
 * Sends a seated player's moves and other changes to the room node. A move is first merged into
 * the local snapshot and decoded, and goes out only if that works. Offline the merged result is
 * installed directly; online the move is remembered as pending and the node is read again if the
 * write fails. Room updates are stamped with the next checksum and the server's time before Send,
 * which reads the checksum back to measure the clock offset.
 */
#include "rooms/room_writer.h"

#include "core/game_rules.h"
#include "platform/base/log.h"
#include "platform/base/utility.h"
#include "platform/cloud/realtime.h"
#include "rooms/room_listener.h"
#include "rooms/room_paths.h"
#include "rooms/seat_map.h"
#include "rooms/server_time.h"
#include "rooms/table_state.h"

namespace tavlo {

RoomWriter::RoomWriter(const RoomsContext& context, TableState& state, const SeatMap& seats, ServerTime& time,
                       RoomListener& listener)
    : context(context), state(state), seats(seats), time(time), listener(listener) {}

ValueMap RoomWriter::CreateUpdateDict(const Move& move) const {
    ValueMap update = MoveFields(*state.match, move);
    Stamp(update);
    const Seat own = seats.GetRealIndex();
    // The ping is shared under the player's own seat, and only online, where there is a link to
    // measure.
    if (state.online && own.IsValid()) update[SeatKey("n", own)] = time.ping();
    return update;
}

void RoomWriter::UpdateMatch(const Move& move, const ValueMap& extra, OnWritten written) {
    if (!state.room || !state.match || state.isWatching) return;
    // The room and the hash of its match identify the turn being answered. A second tap before the
    // new state arrives yields the same pair and is dropped.
    const std::pair base(state.room->id, state.match->GetHashCode());
    if (pendingMove == base) return;

    ValueMap update = CreateUpdateDict(move);
    TAVLO_LOG("UpdateSnapshot") << DeepPrint(update);
    ValueMap merged;
    MatchPtr next;
    try {
        // A trial on a copy: the live snapshot stays as it is, and a move that cannot be decoded
        // is refused before anything is sent.
        merged = DeepUpdate(state.snapshot, update);
        next = context.rules.CreateMatch(merged);
    } catch (const std::exception& error) {
        TAVLO_DEBUG() << "The move does not decode: " << error.what();
        emit state.MoveRefused();
        return;
    }
    if (!state.online) {
        state.Install(std::move(merged), std::move(next));
        return;
    }

    // Added after the trial, because DeepUpdate accepts only numbers on the second level and would
    // throw on a path such as "u/id". A path that the move also wrote takes the value given here.
    for (const auto& [path, value] : extra) update[path] = value;
    // Set before sending and kept after a success, so the state that this move was built on cannot
    // be answered twice while the snapshot is still on its way.
    pendingMove = base;
    Send(update, [this, base, written](const Error& error) {
        if (error) {
            // Only now may the same turn be tried again: a write that went through has moved it on.
            if (pendingMove == base) pendingMove.reset();
            Reread(base.first);
        } else if (written) {
            written();
        }
    });
}

void RoomWriter::UpdateRoom(ValueMap update, Done done) {
    if (!state.room || !listener.Listening()) return;
    Stamp(update);
    // The room's id is captured now, since the player may be at another table, or at none, when
    // the answer comes.
    Send(update, [this, roomId = state.room->id, done](const Error& error) {
        if (error && state.IsAt(roomId)) {
            // Controls that moved ahead of the write go back to what the room says, with no change to announce.
            state.oldRoom = state.room;
            emit state.RoomUpdated();
            emit state.MatchUpdated(false);
        }
        done(error);
    });
}

void RoomWriter::UpdateInactivity() {
    // A spectator has no seat and so no flag to clear.
    const Seat own = seats.GetRealIndex();
    if (own.IsValid()) UpdateRoom({{SeatKey("i", own), nullptr}});
}

void RoomWriter::UpdateComm(const Value& action) {
    if (!state.room) return;
    // Whatever its outcome, the write measures the link; but only for the table that it was made at.
    const auto completed = [this, roomId = state.room->id, departure = time.Depart()](const Error&) {
        if (state.IsAt(roomId)) time.UpdatePing(departure);
    };
    context.realtime.Set(CommPath(state.room->id), action, {this, completed});
}

// Has to run before Send, which takes "c" from the update. At checksum 7 the update carries 8.
void RoomWriter::Stamp(ValueMap& update) const {
    update["c"] = state.CurrentChecksum() + 1;
    update["t"] = Value::ServerTime();
}

// Time is measured only after a success and while the player is still at the same room. `done`
// runs in either case, after the measuring, so it must check for itself whether the table is still
// the same.
void RoomWriter::Send(const ValueMap& update, std::function<void(const Error&)> done) {
    const QString roomId = state.room->id;
    const auto completed = [this, roomId, done, departure = time.Depart(),
                            checksum = update.At("c").AsInteger()](const Error& error) {
        if (error) {
            TAVLO_DEBUG() << "The room's update failed: " << error.message;
        } else if (state.IsAt(roomId)) {
            time.UpdatePing(departure);
            time.UpdateOffset(departure, checksum);
        }
        done(error);
    };
    context.realtime.Update(RoomPath(roomId), update, {this, completed});
}

// Usually somebody else played the same turn first.
void RoomWriter::Reread(const QString& roomId) {
    // The node replaces the local state only if the read succeeds, the player is still there and
    // the room is valid. Otherwise the table stays as it is.
    context.realtime.Read(RoomPath(roomId), {this, [this, roomId](const Error& error, const Value& node) {
                                                 if (error || !state.IsAt(roomId)) return;
                                                 if (Room::IsValid(context.rules, roomId, node))
                                                     state.OnMatchChanged(node.AsMap());
                                             }});
}

}  // namespace tavlo
