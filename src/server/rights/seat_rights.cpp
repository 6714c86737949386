#include "server/rights/seat_rights.h"

#include <algorithm>

#include "core/room_settings.h"
#include "core/seat.h"
#include "server/base/values.h"
#include "server/matches/match_figures.h"
#include "server/rights/clock_allowance.h"
#include "server/tree/room_node.h"

namespace tavlo::server {
namespace {

using room::excludedSeat;
using room::freeSeat;
using room::robotSeat;

// The "q" of a room whose match has started or finished, which keeps it out of the lobby.
constexpr std::int64_t unlisted = 100;

QString Holder(const Value& room, Seat seat) { return TextOf(room[u"p"][QString::number(seat.Index())]); }

const Value& Reservation(const Value& room, Seat seat) { return room[u"v"][QString::number(seat.Index())]; }

bool IsReserved(const Value& room, Seat seat) { return !Reservation(room, seat).IsNull(); }

auto SeatsHeldBy(const Value& room, const QString& id) {
    return std::ranges::count_if(allSeats, [&](Seat seat) { return Holder(room, seat) == id; });
}

bool HasFreeSeat(const Value& room) {
    return std::ranges::any_of(allSeats, [&](Seat seat) { return Holder(room, seat) == freeSeat; });
}

// The match ends in the same write as its last hand, and that write empties every seat.
bool Finishes(const NodeWrite& w) { return room::IsRunning(w.before) && room::IsFinished(w.after); }

// The table screen's own controls: the master's remove buttons and seat menu are not offered at a tournament table.
bool Manages(const Caller& caller, const NodeWrite& w) {
    return room::HasMaster(w.before, caller.id) && !room::IsTournamentTable(w.before);
}

struct SeatChange {
    const Caller& caller;
    const NodeWrite& w;
    Seat seat;
    QString was;
    QString now;
};

bool EmptiedAtTheEnd(const SeatChange& c) { return Finishes(c.w) && (c.now == freeSeat || c.now == excludedSeat); }

// A reserved seat is kept for the one it names.
bool TakesAFreeSeat(const SeatChange& c) {
    const Value& reservation = Reservation(c.w.before, c.seat);
    return c.was == freeSeat && !c.caller.IsBanned() && c.now == c.caller.id &&
           room::HasMember(c.w.after, c.caller.id) && (reservation.IsNull() || reservation[u"i"] == c.caller.id) &&
           SeatsHeldBy(c.w.after, c.caller.id) == 1;
}

bool LeavesTheOwnSeat(const SeatChange& c) { return c.was == c.caller.id && c.now == freeSeat; }

// A robot, a player who has gone, or a reservation.
bool RemovesWhoIsNotThere(const SeatChange& c) {
    const bool occupied = c.was != freeSeat && c.was != excludedSeat;
    const bool absent = c.was == robotSeat || !room::HasMember(c.w.before, c.was);
    return c.now == freeSeat && Manages(c.caller, c.w) && ((occupied && absent) || IsReserved(c.w.before, c.seat));
}

// The seat menu, on a free seat that is kept for nobody: a robot, or, since only an administrator is offered the
// members, a member who holds no seat.
bool SeatsFromTheMenu(const SeatChange& c) {
    const bool member =
        room::HasMember(c.w.before, c.now) && SeatsHeldBy(c.w.before, c.now) == 0 && SeatsHeldBy(c.w.after, c.now) == 1;
    return c.was == freeSeat && !IsReserved(c.w.before, c.seat) && Manages(c.caller, c.w) &&
           (c.now == robotSeat || (member && c.caller.IsAdministrator()));
}

constexpr auto seatChanges = std::to_array<bool (*)(const SeatChange&)>({
    EmptiedAtTheEnd,
    TakesAFreeSeat,
    LeavesTheOwnSeat,
    RemovesWhoIsNotThere,
    SeatsFromTheMenu,
});

// A tournament's table gathers its players for "ts" minutes from its creation "tc". Its players' countdown ends by
// their own clocks, which a turn's allowance lets run a little ahead.
bool GatheringIsOver(const Caller& caller, const Value& table) {
    const Value& created = table[u"tc"];
    const Value& minutes = table[u"ts"];
    if (created.IsNull() || !minutes.IsInteger()) return false;
    constexpr std::int64_t longest = 1'000'000;
    const Instant since = created.IsInstant() ? created.AsInstant() : FromUnixMs(IntegerOf(created));
    return caller.world.Now() + clockAllowance >=
           since + std::chrono::minutes(std::clamp<std::int64_t>(minutes.AsInteger(), 0, longest));
}

// Where the host starts matches himself, a room that the last seat fills does not start by itself; free seating always
// does.
bool StartsByItself(const Value& room) {
    try {
        const RoomSettings settings = RoomSettings::Unpack(room[u"h"]);
        return settings.autoStart || settings.seatingPermissions == Seating::Free;
    } catch (const DecodeError&) {
        return false;
    }
}

// A match starts once no seat is free: with the write that fills the last one (a join or a seat change in a room that
// starts by itself), or at the master's start button. A tournament's table starts once, so that its finished match
// stays there for its result: when its last player sits, or, once its time to gather is up, at the word of one who
// sits there.
bool Starts(const Caller& caller, const NodeWrite& w) {
    const bool fillsASeat = std::ranges::any_of(
        allSeats, [&](Seat seat) { return Holder(w.before, seat) == freeSeat && Holder(w.after, seat) != freeSeat; });
    const bool full = !HasFreeSeat(w.after);
    const bool starts = !room::IsRunning(w.before) && room::IsRunning(w.after) && !caller.IsBanned();
    if (!room::IsTournamentTable(w.before))
        return starts && full && ((fillsASeat && StartsByItself(w.before)) || room::HasMaster(w.before, caller.id));
    return starts && room::IsGathering(w.before) &&
           (full || (SeatsHeldBy(w.after, caller.id) > 0 && GatheringIsOver(caller, w.before)));
}

// Only the last move of a match ends it, and the finisher empties the seats with it.
bool Ends(const Caller& caller, const NodeWrite& w) {
    return Finishes(w) && w.Touches(u"l") && EndsTheMatch(caller.world.Game(), w.before, w.after);
}

}  // namespace

bool MaySeatAtCreation(const Caller& caller, const NodeWrite& w) {
    const auto allowed = [&](Seat seat) {
        const QString holder = Holder(w.after, seat);
        return holder == freeSeat || holder == excludedSeat || holder == robotSeat || holder == caller.id;
    };
    return room::IsGathering(w.after) && std::ranges::all_of(allSeats, allowed);
}

bool MayChangeSeats(const Caller& caller, const NodeWrite& w) {
    return std::ranges::all_of(allSeats, [&](Seat seat) {
        const SeatChange change{caller, w, seat, Holder(w.before, seat), Holder(w.after, seat)};
        return change.was == change.now ||
               std::ranges::any_of(seatChanges, [&](const auto& allows) { return allows(change); });
    });
}

// A start counts the next match and an end leaves "m" as it is; both take the room out of the lobby.
bool MayMoveLock(const Caller& caller, const NodeWrite& w) {
    const auto same = [&](QStringView key) { return w.before[key] == w.after[key]; };
    if (same(u"k") && same(u"m") && same(u"q")) return true;
    if (w.after[u"q"] != Value(unlisted)) return false;
    if (Starts(caller, w)) return w.after[u"m"] == Value(IntegerOf(w.before[u"m"]) + 1);
    return same(u"m") && Ends(caller, w);
}

}  // namespace tavlo::server
