/*
 * Builds a room node in memory, decodes it and installs it as the current table. The room listener
 * is stopped and the online state reset before anything is built.
 */
#include "rooms/offline_table.h"

#include "core/account_state.h"
#include "core/game_rules.h"
#include "core/ids.h"
#include "platform/base/clock.h"
#include "platform/base/prefs.h"
#include "rooms/room_listener.h"
#include "rooms/room_node.h"
#include "rooms/table_state.h"

namespace tavlo {

void OfflineTable::Start() {
    listener.StopRoomListener();
    state.online = false;
    state.isWatching = false;
    state.oldRoom.reset();
    context.prefs.SetInt("quick_hand", 0);

    const UserPtr account = context.account.myAccount();
    const QString signedIn = context.account.GetUserId();
    // The id and the profile fall back separately, so a table can start with nobody signed in or
    // with no account loaded.
    const JoinFields join{
        .userId = signedIn.isEmpty() ? QString(User::defaultId) : signedIn,
        .shortMap = account ? account->ShortDict() : ValueMap{{"h", "Player"}, {"a", 0}, {"p", 0}, {"s", 0}},
        .seat = Seat(0),
        .newRoom = true,
        .offline = true,
    };
    const Instant now = context.clock.UtcNow();
    ValueMap node = CreateJoinFields(CreateRoomDict(context.rules, context.prefs, join.userId, false, {}, now), join);
    // The deal is made from a node that already holds the settings and the seated player, so it
    // comes after the join fields.
    AddFirstDeal(node, context.rules.StartFirstRound(node, context.random));
    // Merged as every later update is. Both are decoded before either is installed, so that a table that cannot be
    // dealt leaves none behind.
    ValueMap merged = DeepUpdate({}, node);
    auto room = std::make_shared<Room>(GenerateRoomId(context.random), merged, now);
    MatchPtr match = context.rules.CreateMatch(merged);
    // The room is set before the match is installed, and the signal comes last, so its receivers
    // find both in place.
    state.room = std::move(room);
    state.Install(std::move(merged), std::move(match));
    emit state.RoomUpdated();
}

}  // namespace tavlo
