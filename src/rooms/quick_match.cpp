/*
 * Finds a table in one chain of callbacks: query the rooms for the player's rank, keep those with
 * a seat on offer, pick a room and then a seat at random, and try to join. A failed join starts
 * the chain again with a fresh query until the attempts run out. When they do, or when no room has
 * an opening, a new room is created. A failed query ends the chain with its error.
 */
#include "rooms/quick_match.h"

#include <algorithm>

#include "core/account_state.h"
#include "core/game_rules.h"
#include "core/ids.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "rooms/listings.h"
#include "rooms/presence.h"
#include "rooms/room_paths.h"

namespace tavlo {
namespace {

// The list must not be empty, and Range must leave out its upper bound, since the result is used
// as an index.
template <typename Item>
const Item& PickOne(const std::vector<Item>& items, Random& random) {
    return items[random.Range(0, static_cast<int>(items.size()))];
}

}  // namespace

QuickMatch::QuickMatch(const RoomsContext& context, const Presence& presence, RoomJoiner& joiner)
    : context(context), presence(presence), joiner(joiner) {}

void QuickMatch::JoinRandom(QuickHand quickHand, RoomJoiner::OnJoined done, int attemptNum) {
    if (!presence.ReadyForTables()) return done({ErrorCode::Offline, "not ready to join"}, {});

    const auto joined = [=, this](const Error& error, const QString& roomId) {
        if (!error) return done({}, roomId);
        // With randomAttempts at 3, attempts 0, 1 and 2 each try a join; after the third failure 2
        // + 1 is not below 3 and a room is created.
        if (attemptNum + 1 < context.account.remote().randomAttempts)
            return JoinRandom(quickHand, done, attemptNum + 1);
        joiner.CreateRoom(true, {}, quickHand, done);
    };
    const auto found = [=, this](const Error& error, const Realtime::Children& rooms) {
        if (error) return done(error, {});
        const std::vector<Opening> openings = Openings(rooms);
        if (openings.empty()) return joiner.CreateRoom(true, {}, quickHand, done);
        const auto& [room, seats] = PickOne(openings, context.random);
        joiner.JoinRoom(room->id, PickOne(seats, context.random), room, {this, joined});
    };
    const int rank = GetMyQuery(*context.account.myAccount());
    context.realtime.Query(r_col, BuildRoomQuery(rank, context.account.remote().randomBreadth, false, quickHand),
                           {this, found});
}

std::vector<QuickMatch::Opening> QuickMatch::Openings(const Realtime::Children& rooms) const {
    std::vector<Opening> openings;
    for (const auto& [id, node] : rooms) {
        // Caught inside the loop, so a node that cannot be decoded costs only its own room.
        try {
            const auto room = std::make_shared<const Room>(id, node.AsMap(), context.clock.UtcNow());
            std::vector<Seat> seats = SeatsOnOffer(*room);
            if (!seats.empty() && !HostBlockedPlayer(*room)) openings.push_back({room, std::move(seats)});
        } catch (const std::exception& error) {
            TAVLO_DEBUG() << "[RANDOM] " << error.what();
        }
    }
    return openings;
}

std::vector<Seat> QuickMatch::SeatsOnOffer(const Room& room) const {
    const QString me = context.account.GetUserId();
    // A player who already holds a seat is offered that one alone, so that he does not come to
    // hold two.
    if (const Seat own = SeatOf(room.seats, me); own.IsValid()) return {own};
    // The server kept the seat of one who went out while its match ran.
    if (const Seat kept = SeatOf(room.absent, me); kept.IsValid()) return {kept};
    // Decoded here because a room made by the constructor carries no match.
    const MatchPtr match = context.rules.CreateMatch(room.dict);
    std::vector<Seat> seats;
    // Holder also covers robots and players who have gone out, so their seats are not on offer. An
    // excluded seat has no holder, hence the separate test.
    std::ranges::copy_if(allSeats, std::back_inserter(seats),
                         [&](Seat seat) { return !match->Excluded(seat) && !room.Holder(seat); });
    return seats;
}

bool QuickMatch::HostBlockedPlayer(const Room& room) const {
    const UserPtr me = context.account.myAccount();
    // The host is known by his short id, so the blocking ids are shortened before they are
    // compared.
    return me &&
           std::ranges::any_of(me->blockedBy, [&](const QString& id) { return ShortenID(id) == room.primaryHost; });
}

}  // namespace tavlo
