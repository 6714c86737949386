#include "server/rights/room_rights.h"

#include <set>

#include "core/ids.h"
#include "core/seat.h"
#include "server/base/names.h"
#include "server/base/values.h"
#include "server/rights/hand_rule.h"
#include "server/rights/join_rights.h"
#include "server/rights/move_rule.h"
#include "server/rights/seat_rights.h"
#include "server/rights/settings_rule.h"
#include "server/tree/room_node.h"
#include "server/tree/shapes.h"

namespace tavlo::server {
namespace {

enum RequestStatus : int { Pending, Rejected, Accepted };

// A join writes its seat in the update that makes it a member.
bool Members(const Caller& caller, const NodeWrite& w) {
    return room::HasMember(w.before, caller.id) || room::HasMember(w.after, caller.id);
}

bool Master(const Caller& caller, const NodeWrite& w) { return room::HasMaster(w.before, caller.id); }

// The others read a member's name and marks from his entry, and copy it into their "playedWith" when the match ends,
// so a new or changed entry shows his own. A new entry in a room that was there is a join, which the room must let
// him make.
bool OwnEntry(const Caller& caller, const NodeWrite& w) {
    const Value& entry = w.after[u"u"][caller.id];
    const auto isOwn = [&](const QString& id) { return id == caller.id; };
    const auto shows = [&] {
        return entry == w.before[u"u"][caller.id] || ShowsWriter(caller, entry[u"h"], entry[u"p"]);
    };
    const auto joins = [&] { return w.before.IsNull() || !w.before[u"u"][caller.id].IsNull() || MayJoin(caller, w); };
    return std::ranges::all_of(ChangedKeys(w.before[u"u"], w.after[u"u"]), isOwn) &&
           (room::IsEmpty(w.after) || w.after[u"u"].IsMap()) &&
           (entry.IsNull() || (IsShortMap(entry) && !caller.IsBanned() && shows() && joins()));
}

bool RequestsAndAnswers(const Caller& caller, const NodeWrite& w) {
    const auto mayChange = [&](const QString& id) {
        const Value& before = w.before[u"w"][id];
        const Value& after = w.after[u"w"][id];
        const std::int64_t status = IntegerOf(after[u"w"]);
        if (after.IsNull()) return id == caller.id;
        if (!IsJoinRequest(after)) return false;
        if (status == Pending)
            return id == caller.id && !caller.IsBanned() && ShowsWriter(caller, after[u"h"], after[u"p"]);
        return (status == Rejected || status == Accepted) && Master(caller, w) &&
               ChangedKeys(before, after) == QStringList{"w"};
    };
    return (w.after[u"w"].IsNull() || w.after[u"w"].IsMap()) &&
           std::ranges::all_of(ChangedKeys(w.before[u"w"], w.after[u"w"]), mayChange);
}

// Every hand is read by the match settings, so they are settled with the first deal. A tournament's table has the
// server's, which seat its two teams, and the game writes them only where a room has none.
bool MembersBeforeTheDeal(const Caller& caller, const NodeWrite& w) {
    const bool settled = !w.before[u"0"].IsNull() || (room::IsTournamentTable(w.before) && !w.before[u"g"].IsNull());
    return Members(caller, w) && (!settled || w.before[u"g"] == w.after[u"g"]);
}

bool Seats(const Caller& caller, const NodeWrite& w) { return Members(caller, w) && MayChangeSeats(caller, w); }

bool TheLock(const Caller& caller, const NodeWrite& w) { return Members(caller, w) && MayMoveLock(caller, w); }

// How good each seat's link is, which the match reads as a number a seat.
bool Pings(const Caller& caller, const NodeWrite& w) {
    const auto isLevel = [](const Value& level) { return level.IsNull() || FitsInt(level); };
    return Members(caller, w) && (w.after[u"n"].IsNull() || BySeat(w.after[u"n"], isLevel));
}

// The room's time is the server's: the week that counts a match ends by it and a turn's clock may start from it, so a
// member writes it only as the server-time placeholder, which stands at the moment of the write.
bool StampedNow(const NodeWrite& w) { return w.after[u"t"] == Value(ToUnixMs(w.at)); }

bool Stamps(const Caller& caller, const NodeWrite& w) { return Members(caller, w) && StampedNow(w); }

bool Unchanged(const Caller& caller, const NodeWrite& w) {
    return Members(caller, w) && w.before[u"o"] == w.after[u"o"];
}

struct KeyRight {
    QStringView key;
    bool (*allows)(const Caller&, const NodeWrite&);
};

// Hands, which go by number, are the members' too. "v", "tor", "tc" and "ts" are the server's alone.
constexpr auto keyRights = std::to_array<KeyRight>({
    {u"c", Members},
    {u"t", Stamps},
    {u"n", Pings},
    {u"i", Members},
    {u"l", Members},
    {u"s", Members},
    {u"p", Seats},
    {u"k", TheLock},
    {u"m", TheLock},
    {u"q", TheLock},
    {u"u", OwnEntry},
    {u"w", RequestsAndAnswers},
    {u"h", Master},
    {u"g", MembersBeforeTheDeal},
    {u"o", Unchanged},
});

const KeyRight* RightTo(const QString& key) {
    const auto found = std::ranges::find(keyRights, QStringView(key), &KeyRight::key);
    return found == keyRights.end() ? nullptr : &*found;
}

bool MayWriteKey(const Caller& caller, const NodeWrite& w, const QString& key) {
    const KeyRight* right = RightTo(key);
    return right ? right->allows(caller, w) : IntegerKey(key) && Members(caller, w);
}

// It has all that a client needs to decode it. A tournament table whose time is over has not, and so stays shut.
bool IsWhole(const Value& node) {
    const auto isNumber = [&](QStringView key) { return node[key].IsInteger(); };
    const auto isText = [&](Seat seat) { return node[u"p"][QString::number(seat.Index())].IsText(); };
    return TextOf(node[u"o"]).size() >= user_id_max_length && !node[u"h"].IsNull() &&
           std::ranges::all_of(std::array<QStringView, 3>{u"c", u"k", u"m"}, isNumber) &&
           std::ranges::all_of(allSeats, isText) && EntriesOf(node[u"p"]).size() == seatCount;
}

// A match can only start where the one before it has ended.
bool StartsAKnownMatch(const NodeWrite& w) {
    const ValueMap& starts = EntriesOf(w.after[u"s"]);
    return !w.Touches(u"m") || starts.empty() || IntegerOf(w.after[u"m"]) <= std::ssize(starts);
}

void CheckCreation(const Caller& caller, const NodeWrite& w) {
    Require(IsWhole(w.after), "No such room");
    Require(IsPlainId(w.key), "Not a room id");
    // Members write a room's histories, so the id of a room that has left some is never used again.
    Require(caller.world.Fields({collections::histories, w.key + '1'}).IsNull(), "The room id has been used");
    Require(TextOf(w.after[u"o"]).startsWith(ShortenID(caller.id)), "A room's creator is its host");
    Require(Members(caller, w) && OwnEntry(caller, w) && RequestsAndAnswers(caller, w), "Not allowed to create a room");
    Require(MaySeatAtCreation(caller, w), "A new room gathers players, and seats only its creator and robots");
    Require(StampedNow(w), "A new room's time is the server's");
    CheckSettings(caller, w);
    for (const auto& [key, value] : w.after.AsMap()) Require(RightTo(key) || key == u"0", "Not a key of a new room");
}

}  // namespace

void CheckRoomWrite(const Caller& caller, const NodeWrite& write) {
    if (write.after.IsNull()) return Require(caller.IsAdministrator(), "Only an administrator deletes a room");
    if (write.before.IsNull()) return CheckCreation(caller, write);

    std::set<QString> keys;
    for (const Change& change : write.changes) {
        Require(!change.path.isEmpty(), "The room exists");
        keys.insert(change.path[0]);
    }
    for (const QString& key : keys) {
        if (!MayWriteKey(caller, write, key))
            throw Refusal(ErrorCode::Denied, "Not allowed to write the room's " + key);
    }
    Require(IsWhole(write.after), "The room would be unreadable");
    if (keys.contains("g") || keys.contains("h")) CheckSettings(caller, write);
    if (!ContinuesTheHand(write) || !StartsAKnownMatch(write))
        throw Refusal(ErrorCode::Conflict, "The match has moved on");
    CheckMoves(caller, write);
}

}  // namespace tavlo::server
