/*
 * Decodes a room node into a Room and holds the helpers that read and write its seat values. The
 * constructor takes the plain fields first, then match starts, people and tournament, and throws
 * on a node that it cannot read. Room::Read wraps it, adds the game's match and turns an exception
 * into null, so callers with many nodes can skip a bad one. Seats may stand under flat keys or in
 * a list; the flat key wins.
 */
#include "rooms/room.h"

#include <algorithm>

#include "core/game_rules.h"
#include "core/ids.h"
#include "platform/base/log.h"
#include "platform/base/utility.h"

namespace tavlo {
namespace {

// Takes an instant or a whole number of Unix milliseconds; for anything else, a missing value
// included, the fallback is used.
Instant TimeOr(const Value& stored, Instant fallback) {
    if (stored.IsInstant()) return stored.AsInstant();
    return stored.IsInteger() ? FromUnixMs(stored.AsInteger()) : fallback;
}

UserPtr MakeUser(const QString& id, const Value& shortMap) {
    return std::make_shared<User>(User::FromShortMap(id, shortMap));
}

UserPtr Find(const std::vector<UserPtr>& users, const QString& id) {
    const auto found = std::ranges::find(users, id, &User::id);
    return found == users.end() ? nullptr : *found;
}

// The flat keys of a node's seats and reservations, made once: they are looked up for each seat of each room listed.
const QString& FlatKey(QChar array, Seat seat) {
    static const PerSeat<QString> seats{"p/0", "p/1", "p/2", "p/3"};
    static const PerSeat<QString> reservations{"v/0", "v/1", "v/2", "v/3"};
    return (array == u'p' ? seats : reservations)[seat];
}

// Null when nobody has reserved the seat. The user's id stands inside the entry under "i", not in
// its key, and `listed` needs an element for each seat without a flat key.
UserPtr Reservation(const ValueMap& node, Seat seat, const ValueList& listed) {
    const Value* flat = node.Find(FlatKey(u'v', seat));
    const Value& entry = flat ? *flat : listed[seat.Index()];
    return entry.IsNull() ? nullptr : MakeUser(entry.AsMap().At("i").ToString(), entry);
}

// One who holds a seat but has left the room: as the room before knew him, else by his id alone.
UserPtr GoneHolder(const QString& id, const Room* before) {
    if (before) {
        // Holder includes those already gone, so a profile is handed on from one snapshot to the
        // next. FindUser below catches one who was in that room without a seat.
        for (const Seat seat : allSeats) {
            if (const UserPtr& held = before->Holder(seat); held && held->id == id) return held;
        }
        if (UserPtr user = before->FindUser(id)) return user;
    }
    return std::make_shared<User>(User::FromShortMap(id));
}

}  // namespace

Seat SeatOf(const SeatedUsers& seats, const QString& userId) {
    for (const Seat seat : allSeats) {
        if (seats[seat] && seats[seat]->id == userId) return seat;
    }
    return Seat::None();
}

QString StockRoomName(int number) { return QString("Room %1").arg(number); }

// Read without a pattern, since this runs for each room of the lobby. As a pattern's end would, the number may be
// followed by one line break.
Text ShownRoomName(const QString& name) {
    static const QString stock = QStringLiteral("Room ");
    static const Text shown{"Room %1", "غرفة %1"};
    // The min keeps the slice inside a name shorter than the prefix. "Room 512" leaves "512" and
    // is shown translated; "Room 12a" and "Room " alone stay as typed.
    QStringView number = QStringView(name).sliced(std::min(stock.size(), name.size()));
    if (number.endsWith(u'\n')) number.chop(1);
    const bool isStock = name.startsWith(stock) && !number.isEmpty() &&
                         std::ranges::all_of(number, [](QChar unit) { return unit >= u'0' && unit <= u'9'; });
    return isStock ? shown.Arg(number.toString()) : Text{name};
}

// Without a format to parse: this runs for each seat of each room of the lobby.
QString SeatKey(const char* array, Seat seat) { return QLatin1String(array) + u'/' + QString::number(seat.Index()); }

QString SeatValue(const ValueMap& node, Seat seat) {
    if (const Value* flat = node.Find(FlatKey(u'p', seat))) return flat->AsText();
    return node.At("p").AsList().at(seat.Index()).AsText();
}

// Null when the value is neither the robot's mark nor the id of a listed user. ReadPeople relies
// on that to notice holders who have gone.
UserPtr SeatedUser(const QString& seatValue, const std::vector<UserPtr>& users) {
    return seatValue == robotSeat ? std::make_shared<User>(robotProfile()) : Find(users, seatValue);
}

std::vector<UserPtr> DecodeUsers(const Value& shortMaps) {
    std::vector<UserPtr> users;
    if (shortMaps.IsNull()) return users;
    for (const auto& [id, shortMap] : shortMaps.AsMap()) users.push_back(MakeUser(id, shortMap));
    return users;
}

Instant AddMinutes(Instant start, qint64 minutes) {
    constexpr qint64 longestMinutes = std::numeric_limits<int>::max();
    // The largest span in minutes is about 1.3e14 ms, far less than the half of the qint64 range
    // left free here, so the sum in milliseconds cannot overflow.
    constexpr qint64 farthestMs = std::numeric_limits<qint64>::max() / 2;
    const qint64 ms = ToUnixMs(start);
    if (minutes < -longestMinutes || minutes > longestMinutes || ms < -farthestMs || ms > farthestMs) {
        throw DecodeError("time out of range");
    }
    return start + std::chrono::minutes(minutes);
}

Room::Room(QString roomId, const ValueMap& node, Instant now, const Room* before) : id(std::move(roomId)), dict(node) {
    settings = RoomSettings::Unpack(node.At("h"));
    // Free seating starts automatically whatever the stored flag says.
    autoStart = settings.autoStart || settings.seatingPermissions == Seating::Free;
    // The stored number counts down from Free: 0 gives Free, 1 Phrases and 2 None.
    textChat = static_cast<TextChat>(static_cast<int>(TextChat::Free) - settings.textChat);

    // "o" is the host's short id with the room's name directly behind it, split at a fixed length.
    // An "o" of exactly that length gives an empty name.
    const QString& owner = node.At("o").AsText();
    if (owner.size() < user_id_max_length) throw DecodeError("a room without a host");
    primaryHost = owner.first(user_id_max_length);
    name = owner.sliced(user_id_max_length);

    c = node.At("c").AsInteger();
    curMatch = node.At("m").AsInt();
    locked = static_cast<RoomLock>(node.At("k").AsInt());
    t = TimeOr(node.Get("t"), now);
    if (node.Get("history").IsMap()) history = node.At("history");

    // The readers below work on `dict`, and this one also needs `curMatch`, so they follow the
    // plain fields.
    ReadMatchStarts();
    ReadPeople(before);
    ReadTournament(now);
}

void Room::ReadMatchStarts() {
    const Value* stored = dict.Find("s");
    if (!stored) return;
    const ValueList& starts = stored->AsList();
    // Matches count from 1. With starts 0, 7, 15 and curMatch 2, `s` is 7 and `sLast` is 15. With
    // curMatch 0, `s` stays 0.
    if (curMatch != 0) s = starts.at(curMatch - 1).AsInteger();
    if (!starts.empty()) sLast = starts.back().AsInteger();
}

void Room::ReadPeople(const Room* before) {
    // Users come first, because the seats are resolved against them.
    users = DecodeUsers(dict.Get("u"));
    const ValueList listedReservations = GetList(dict, "v", seatCount);
    for (const Seat seat : allSeats) {
        const QString value = SeatValue(dict, seat);
        seats[seat] = SeatedUser(value, users);
        // A value that is not blank but matches no user or robot is the id of somebody who has
        // left; his seat stays held.
        if (!seats[seat] && !value.trimmed().isEmpty()) absent[seat] = GoneHolder(value, before);
        reservations[seat] = Reservation(dict, seat, listedReservations);
        if (value == freeSeat) ++availableSeats;
    }
    // Needs the finished seats, so it cannot move into the loop above.
    std::ranges::copy_if(users, std::back_inserter(spectators),
                         [this](const UserPtr& user) { return !SeatOf(seats, user->id).IsValid(); });

    const Value requests = dict.Get("w");
    for (const UserPtr& user : DecodeUsers(requests)) {
        // The entry that gives the profile also carries the status under "w": 0 pending, 1
        // rejected, 2 accepted.
        joinRequests.push_back({user, static_cast<JoinRequest::Status>(requests[user->id]["w"].AsInt())});
    }
}

void Room::ReadTournament(Instant now) {
    if (const Value* tournament = dict.Find("tor")) tournamentId = tournament->ToString();
    creationTime = TimeOr(dict.Get("tc"), now);
    // Counted from creationTime, which must be set first. Without "ts" the deadline stays at
    // Instant::max(), so it never passes.
    if (const Value* minutes = dict.Find("ts")) startDeadline = AddMinutes(creationTime, minutes->AsInteger());
}

bool Room::IsValid(const GameRules& rules, const QString& id, const Value& node) {
    // The decoded room is thrown away, so the time that fills its gaps does not matter.
    return Read(rules, id, node, Instant()) != nullptr;
}

std::shared_ptr<const Room> Room::Read(const GameRules& rules, const QString& id, const Value& node, Instant now,
                                       const Room* before) {
    try {
        auto room = std::make_shared<Room>(id, node.AsMap(), now, before);
        // Set while the room can still be changed; callers receive it as const. An exception here
        // makes the whole room unreadable.
        room->match = rules.CreateMatch(node);
        return room;
    } catch (const std::exception& error) {
        TAVLO_DEBUG() << "Room " << id << " is unreadable: " << error.what();
        return nullptr;
    }
}

// Decodes the match anew at each call, so it also works for a room whose `match` is null.
bool Room::Excluded(const GameRules& rules, Seat seat) const { return rules.CreateMatch(dict)->Excluded(seat); }

bool Room::HasPermission(const QString& userId) const {
    // Only seating by request needs an accepted request; a pending, rejected or missing one
    // refuses.
    if (settings.seatingPermissions != Seating::ByRequest) return true;
    const JoinRequest* request = FindRequest(userId);
    return request && request->status == JoinRequest::Status::Accepted;
}

UserPtr Room::FindUser(const QString& userId) const { return Find(users, userId); }

const JoinRequest* Room::FindRequest(const QString& userId) const {
    const auto found =
        std::ranges::find_if(joinRequests, [&](const JoinRequest& request) { return request.user->id == userId; });
    // Points into joinRequests, so it is valid only as long as this room lives.
    return found == joinRequests.end() ? nullptr : &*found;
}

bool Room::ClearedByFinish() const {
    // Robots count as holders here, while a seat whose holder has gone out counts as empty.
    return locked == RoomLock::Finished && std::ranges::all_of(seats, std::logical_not());
}

}  // namespace tavlo
