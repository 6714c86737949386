/*
 * Builds and merges the maps that make up a room node: a new room, a join, a match start and a
 * move. The builders only compute values and leave the sending to their callers. A new node gets
 * its settings and seats first, then its first deal, then the fields of the joining host. A move
 * is expressed as paths that continue the hand, and DeepUpdate can apply such paths to a local
 * snapshot to see what match results.
 */
#include "rooms/room_node.h"

#include "core/game_rules.h"
#include "core/ids.h"
#include "core/ranks.h"
#include "platform/base/prefs.h"

namespace tavlo {
namespace {

constexpr int firstRequestQuery = allRanks.size();
// The values for ranks must end below this one, and a mode must stay below 50: mode 50 would give
// 100, which is `unlistedQuery`.
constexpr int firstQuickHandQuery = 50;

QString PathOf(qint64 hand, qint64 index) { return QString("%1/%2").arg(hand).arg(index); }

// Asked of the room as it was before the join, so the one seat still available is the one that the
// joining player takes.
bool FillsLastSeat(const Room& room) { return !room.Running() && room.availableSeats == 1 && room.autoStart; }

void AddItemAt(Value& container, const Value& item, int index) {
    if (container.IsMap()) {
        container.EditMap()[QString::number(index)] = item;
    } else if (container.IsList()) {
        ValueList& list = container.EditList();
        // Writing index 4 into a list of two items makes it five long, with zeros at 2 and 3.
        if (index >= std::ssize(list)) list.resize(index + 1, 0);
        list[index] = item;
    }
}

}  // namespace

// With N ranks, open rooms count down from N - 1 and rooms by request count up from N. Rank 2 thus
// covers N - 3 to N + 2: open rooms that ask for 2, 1 and 0, then rooms by request that ask for 0,
// 1 and 2. A quick hand is tested before the seating, so it is listed even if the stored
// preference says unlisted.
int GetRoomQuery(RoomLock locked, Seating seating, int minRank, QuickHand quickHand) {
    if (locked != RoomLock::Gathering) return unlistedQuery;
    if (quickHand) return firstQuickHandQuery + *quickHand;
    if (seating == Seating::Unlisted) return unlistedQuery;
    return seating == Seating::ByRequest ? firstRequestQuery + minRank : firstRequestQuery - 1 - minRank;
}

ValueMap CreateRoomDict(const GameRules& rules, const Prefs& prefs, const QString& hostId, bool useDefaults,
                        QuickHand quickHand, Instant now) {
    const int mode = quickHand.value_or(0);
    // A preference that the pages do not offer, as an older version or a first start may have left it, gives way to
    // the nearest value that they do: the server takes no other.
    const auto chosen = [&](const PackedSetting& setting, bool (GameRules::*offers)(QStringView, int) const) {
        if (useDefaults || quickHand) return setting.defaultValue;
        const int stored = prefs.GetInt(setting.name);
        return (rules.*offers)(setting.name, stored) ? stored : NearestOffered(setting, stored);
    };
    const auto matchSetting = [&](const PackedSetting& setting) {
        return chosen(setting, &GameRules::OffersMatchSetting);
    };
    const auto roomSetting = [&](const PackedSetting& setting) {
        if (setting.name == "quick_hand_mode") return mode;
        return quickHand && setting.name == "quick_hand" ? 1 : chosen(setting, &GameRules::OffersRoomSetting);
    };
    const auto seating = static_cast<Seating>(prefs.GetInt("seatingPermissions"));
    ValueMap node{
        {"o", ShortenID(hostId) + prefs.GetString("room", "ROOM")},
        {"g", rules.PackMatchSettings(mode, matchSetting)},
        {"h", PackSettings(roomSettingNames(), roomSetting)},
        {"c", 0},
        {"k", static_cast<int>(RoomLock::Gathering)},
        {"m", 0},
        {"t", now},
        {"q", GetRoomQuery(RoomLock::Gathering, seating, prefs.GetInt("min_rank"), quickHand)},
        {"u", ValueMap()},
    };
    // The seats come last because a match decoded from the settings above has to say which of them
    // are excluded.
    const MatchPtr match = rules.CreateMatch(node);
    for (const Seat seat : allSeats) node[SeatKey("p", seat)] = match->Excluded(seat) ? excludedSeat : freeSeat;
    return node;
}

// The deal is action 0 of hand 0, at "0/0", and "s/0" records that the first match begins at hand
// 0. The counter starts at 1 for this first write.
void AddFirstDeal(ValueMap& node, const Action& deal) {
    node["c"] = 1;
    node["t"] = Value::ServerTime();
    node[PathOf(0, 0)] = deal.ToValue();
    node["s/0"] = 0;
}

void AddMatchStart(ValueMap& update, const Room& room) {
    update["k"] = static_cast<int>(RoomLock::Running);
    update["m"] = room.curMatch + 1;
    update["q"] = unlistedQuery;
}

ValueMap CreateJoinFields(ValueMap update, const JoinFields& join) {
    // The new node already holds "u" as an empty map, so the whole map is replaced. An existing
    // room gets a path for this user alone, which leaves the other users in place.
    if (join.newRoom) {
        update["u"] = ValueMap{{join.userId, join.shortMap}};
    } else {
        update["u/" + join.userId] = join.shortMap;
    }
    update["t"] = Value::ServerTime();
    if (join.offline) {
        // All four seats become robots first, and the player's own seat is overwritten below. The
        // other order would hand that seat to a robot.
        for (const Seat seat : allSeats) update[SeatKey("p", seat)] = robotSeat;
        update["k"] = static_cast<int>(RoomLock::Running);
        update["m"] = 1;
    }
    if (join.seat.IsValid()) update[SeatKey("p", join.seat)] = join.userId;
    if (!join.room) return update;

    if (join.room->settings.seatingPermissions == Seating::ByRequest) update["w/" + join.userId] = nullptr;
    if (join.seat.IsValid()) {
        update["c"] = join.room->c + 1;
        // The start travels in the same update as the seat, so the room is not left full but still
        // gathering between two writes.
        if (!join.offline && FillsLastSeat(*join.room)) AddMatchStart(update, *join.room);
    }
    return update;
}

ValueMap MoveFields(const Match& match, const Move& move) {
    ValueMap update;
    if (move.inactive.IsValid()) update[SeatKey("i", move.inactive)] = true;
    // In hand 3 with `a` at 5, two actions go to "3/5" and "3/6". If they end the hand, "l" holds
    // them under "5" and "6", "3" becomes the summary and "4/0" the next deal. If match 1 ends
    // too, "s/1" is 4, the hand at which the next match begins.
    qint64 index = match.a;
    if (!move.handEnd) {
        for (const Action& action : move.actions) update[PathOf(match.h, index++)] = action.ToValue();
        return update;
    }
    // The summary replaces the hand, so its last actions travel apart, for the others to show.
    ValueMap last;
    for (const Action& action : move.actions) last[QString::number(index++)] = action.ToValue();
    update["l"] = std::move(last);
    update[QString::number(match.h)] = move.handEnd->summary;
    update[PathOf(match.h + 1, 0)] = move.handEnd->nextDeal.ToValue();
    if (move.handEnd->endsMatch) update["s/" + QString::number(match.m)] = match.h + 1;
    return update;
}

// Works on its own copy, so a path that cannot be merged throws without harm to the caller's
// snapshot. A path of one level replaces the whole value.
ValueMap DeepUpdate(ValueMap snapshot, const ValueMap& update) {
    for (const auto& [path, value] : update) {
        const QStringList levels = path.split('/');
        if (levels.size() == 1) {
            snapshot[path] = value;
            continue;
        }
        bool isNumber = false;
        const int index = levels[1].toInt(&isNumber);
        if (!isNumber || index < 0) throw DecodeError("cannot merge the path " + path);
        // A container that is missing starts as a list: "4/0" on a node without hand 4 creates a
        // list with the deal as its only item.
        if (!snapshot.Contains(levels[0])) snapshot[levels[0]] = ValueList();
        AddItemAt(snapshot[levels[0]], value, index);
    }
    return snapshot;
}

}  // namespace tavlo
