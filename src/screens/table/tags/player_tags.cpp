/*
 * Computes a row for each seat from the room and the match, and stores those that differ from what
 * is drawn. Draw does this work and reports whether the change is worth a Redrawn signal;
 * SetupTags sends that signal regardless, ShowState only when needed. SetupTagsMini and
 * SetupNetworkBars patch single fields of stored rows. `canSit` selects the source of the players:
 * the room's seats, or `cachedSeats` once a finished match has cleared them.
 */
#include "screens/table/tags/player_tags.h"

#include "accounts/user_manager.h"
#include "core/ranks.h"
#include "platform/base/log.h"
#include "rooms/room_controller.h"
#include "screens/table/screen_context.h"

namespace tavlo {
namespace {

// The same player, shown alike, whatever the turn, the link's speed and the marks of inactivity, which the tags redraw
// by themselves.
bool SameSeat(TagRow drawn, const TagRow& tag) {
    // `drawn` is a copy. Taking these three fields from `tag` leaves the others to decide, so a
    // row whose ping alone went from 1 to 3 still counts as the same.
    drawn.onTurn = tag.onTurn;
    drawn.ping = tag.ping;
    drawn.snoozing = tag.snoozing;
    return drawn == tag;
}

}  // namespace

PlayerTags::PlayerTags(const ScreenContext& context) : context(context) {
    // Every position gets a row at once, because RowOf dereferences the result of Find without a
    // check.
    for (int position = 0; position < seatCount; ++position) rows.Put({.position = position});
    connect(&context.rooms.time, &ServerTime::PingUpdated, this, [this] {
        const Seat own = this->context.rooms.seats.GetRealIndex();
        // A viewer without a seat has no tag of their own to update.
        if (own.IsValid()) SetupNetworkBars(own, this->context.rooms.time.ping());
    });
}

void PlayerTags::SetupTags(const Match* shown, bool force) {
    Draw(shown, force);
    emit Redrawn();
}

void PlayerTags::ShowState(const Match& shown) {
    const bool deal = shown.a == 1;
    // Draw stands first so that it also runs on a deal; the other way round, `||` would skip it.
    if (Draw(&shown, false) || deal) emit Redrawn();
}

bool PlayerTags::Draw(const Match* shown, bool force) {
    TAVLO_DEBUG() << "setup tags";
    TableState& state = context.state;
    if (!state.room) return false;
    const Room& room = *state.room;
    // False once the finish has cleared the room, unless forced; the tags then show `cachedSeats`.
    const bool live = force || !room.ClearedByFinish();
    bool changed = std::exchange(canSit, live) != live;
    if (!room.Running()) state.mySeat = Seat::None();

    for (const Seat seat : allSeats) {
        LookUpGone(room.absent[seat]);
        // Without a given state the live match is used, which may itself be null.
        const TagRow tag = TagOf(seat, shown ? shown : state.match.get());
        // One who went out of the room still plays the match, on its scores and its end panel.
        if (const UserPtr held = Known(room.Holder(seat)); room.Running() && held) state.cachedSeats[seat] = held;
        const TagRow* drawn = rows.Find(tag.position);
        // An identical row is not stored again. A row that differs only in turn, ping or snoozing
        // is stored, but does not count as a change.
        if (drawn && *drawn == tag) continue;
        changed |= !drawn || !SameSeat(*drawn, tag);
        rows.Put(tag);
    }

    const SeatMap& seats = context.rooms.seats;
    const bool seated = seats.GetRealIndex().IsValid();
    // Offered to an unseated viewer who is following some seat in a running room.
    const bool unspectates = !seated && seats.GetGraphicalIndex().IsValid() && room.Running();
    const bool unsits = state.online && seated && !room.IsTournament();
    // `|=` evaluates its right side even when `changed` is already true, so both flags are always
    // stored.
    changed |= std::exchange(canUnspectate, unspectates) != unspectates;
    changed |= std::exchange(canUnsit, unsits) != unsits;
    return changed;
}

void PlayerTags::SetupTagsMini() {
    for (const Seat seat : allSeats) {
        // Starts from the stored row, so everything but the inactivity mark stays as drawn.
        TagRow tag = RowOf(seat);
        tag.snoozing = IsSnoozing(seat);
        rows.Put(tag);
    }
    const Seat own = context.rooms.seats.GetRealIndex();
    viewerInactive = own.IsValid() && IsSnoozing(own);
    emit inactivityChanged();
}

void PlayerTags::SetupNetworkBars(Seat seat, int level) {
    TagRow tag = RowOf(seat);
    tag.ping = level;
    rows.Put(tag);
}

bool PlayerTags::GetCanSit(Seat seat) const {
    const TableState& state = context.state;
    if (!state.room || !canSit || state.room->Holder(seat)) return false;
    const QString viewer = context.rooms.seats.ViewerId();
    if (SeatOf(state.room->seats, viewer).IsValid()) return false;
    // Whoever has held a seat in the running hand has seen its cards.
    if (state.mySeat.IsValid() && state.mySeat != seat) return false;
    const UserPtr& reserved = state.room->reservations[seat];
    // A reservation bars everyone except the user it is for.
    return !reserved || reserved->id == viewer;
}

void PlayerTags::WakeUp() {
    // Hides the notice at once, before the activity is written; SetupTagsMini later sets the flag
    // anew from the match.
    viewerInactive = false;
    emit inactivityChanged();
    context.rooms.writer.UpdateInactivity();
}

// Needs a room, which Draw has checked before calling.
TagRow PlayerTags::TagOf(Seat seat, const Match* match) const {
    const RoomController& rooms = context.rooms;
    const Room& room = *context.state.room;
    TagRow tag{.position = rooms.seats.FixTurn(seat)};
    tag.inPlay = !(match ? match->Excluded(seat) : room.Excluded(rooms.context.rules, seat));
    // A seat out of play keeps the default values, with no look, rank or ping.
    if (!tag.inPlay) return tag;

    tag.onTurn = match && match->ActualTurn() == seat;
    tag.snoozing = IsSnoozing(seat);
    tag.canSpectate = CanSpectate(seat);
    // The holder may be null in either source, and then the seat is drawn as empty. Without a
    // match, an occupant gets the best ping.
    if (const UserPtr user = canSit ? Known(room.Holder(seat)) : context.state.cachedSeats[seat])
        ShowOccupant(tag, *user, match ? match->pings[seat] : Match::bestPing);
    else
        tag.look = LookOfEmpty(seat);
    return tag;
}

void PlayerTags::ShowOccupant(TagRow& tag, const User& user, int ping) const {
    // False for robots and for holders who have left the room; both lose the rank badge and the
    // connection mark.
    const bool present = !user.isRobot && context.state.room->FindUser(user.id);
    tag.look = LookOf(context, user);
    tag.human = !user.isRobot;
    tag.crowned = context.users.leaderboards.IsTopUser(user.id);
    tag.rank = present ? GetRankFromStars(user.stars) : QString();
    tag.connected = present && !context.state.isWatching;
    // The viewer's own ping comes from the local server clock, the others' from the match.
    tag.ping = user.id == context.rooms.seats.ViewerId() ? context.rooms.time.ping() : ping;
}

SeatLook PlayerTags::LookOfEmpty(Seat seat) const {
    const SeatedUsers& reservations = context.state.room->reservations;
    const QString viewer = context.rooms.seats.ViewerId();
    const UserPtr& reserved = reservations[seat];
    if (reserved && reserved->id != viewer) return {.username = {GetFullHandle(*reserved)}, .tone = "empty_color"};

    // A reservation that gets this far is the viewer's own and is offered directly. Otherwise a
    // viewer who is watching, or has a seat reserved elsewhere, sees "Open" in place of "Select".
    const bool offered =
        reserved || (!context.state.isWatching && !SeatOf(reservations, viewer).IsValid() && GetCanSit(seat));
    if (offered) return {.username = {"Select", "اختيار"}, .tone = "sit_color"};
    return {.username = {"Open", "مفتوح"}, .tone = "empty_color"};
}

// One who left before this table saw him is known by his id alone, until his profile comes.
UserPtr PlayerTags::Known(const UserPtr& holder) const {
    if (!holder || !holder->handle.isEmpty()) return holder;
    const UserPtr cached = context.users.cache.GetCachedUser(holder->id);
    return cached ? cached : holder;
}

void PlayerTags::LookUpGone(const UserPtr& holder) {
    if (!holder || !holder->handle.isEmpty() || context.users.cache.GetCachedUser(holder->id)) return;
    // Draw comes here on each redraw, so the id is noted before asking. It stays noted after a
    // failure too, and is not asked for again.
    if (!lookedUp.insert(holder->id).second) return;
    context.users.cache.GetUserById(holder->id, {this, [this](const Error&, const UserPtr& user) {
                                                     if (user) SetupTags();
                                                 }});
}

bool PlayerTags::CanSpectate(Seat seat) const {
    const SeatMap& seats = context.rooms.seats;
    const Room& room = *context.state.room;
    // Seated viewers can't follow another seat, and the seat already followed is not offered
    // again.
    if (seats.GetRealIndex().IsValid() || seats.GetGraphicalIndex() == seat) return false;
    // In a tournament, following a seat also requires watching mode.
    return room.Running() && (!room.IsTournament() || context.state.isWatching);
}

bool PlayerTags::IsSnoozing(Seat seat) const {
    const TableState& state = context.state;
    if (state.isWatching || !state.room || !state.match) return false;
    const UserPtr& user = state.room->seats[seat];
    // Robots and empty seats are never marked inactive.
    return user && !user->isRobot && state.match->inactivePlayers[seat];
}

TagRow PlayerTags::RowOf(Seat seat) const { return *rows.Find(context.rooms.seats.FixTurn(seat)); }

}  // namespace tavlo
