#include "server/rights/history_rule.h"

#include "core/ids.h"
#include "core/seat.h"
#include "platform/wire/tree.h"
#include "server/base/names.h"
#include "server/base/values.h"
#include "server/rights/history_room.h"
#include "server/tree/shapes.h"

namespace tavlo::server {
namespace {

// Far more than a room's seats see in one match; each costs an index entry.
constexpr std::size_t mostHistoryPlayers = 200;
// A hand's seat changes take some hundred bytes each, and a hand has a few. So bounded, those of a match's many hands
// leave its history room for every hand that the server writes in at the match's end.
constexpr std::size_t seatChangesBytes = 16 << 10;

// A list in whichever form it was stored.
ValueList Listed(const Value& value) {
    if (value.IsList()) return value.AsList();
    ValueList items;
    for (const auto& [key, item] : EntriesOf(value)) items.push_back(item);
    return items;
}

// Who sat where as the hand went on, as the game notes it: by the number of actions played when the seats changed,
// each seat empty or noted with its holder.
bool IsSeatChanges(const Value& changes, std::size_t actions) {
    const auto isSeats = [](const Value& seats) {
        return seats.IsMap() && std::ranges::all_of(seats.AsMap(), [](const auto& seat) {
                   const auto index = IntegerKey(seat.first);
                   return index && *index >= 0 && *index < seatCount &&
                          (seat.second.IsNull() || IsSeatHolder(seat.second));
               });
    };
    return changes.IsMap() && std::ranges::all_of(changes.AsMap(), [&](const auto& change) {
               const auto played = IntegerKey(change.first);
               return played && *played >= 0 && static_cast<std::size_t>(*played) <= actions && isSeats(change.second);
           });
}

// The entries of a hand are its actions under its number, its summary under "h" and the number, and the seat changes
// that its players saw under "s" and the number. Its actions and its summary come together, since the replay of a
// later hand reads the summary, and each entry is written once.
void CheckHands(const Value& before, const Value& after, const Value& hands) {
    Require(after.IsMap(), "A history's hands are a map");
    std::size_t actions = 0;
    for (const auto& [key, entry] : after.AsMap()) {
        if (key == u"c") continue;
        const bool isSummary = key.startsWith('h') && IntegerKey(key.mid(1));
        const bool isSeats = key.startsWith('s') && IntegerKey(key.mid(1));
        const QString hand = isSummary || isSeats ? key.mid(1) : key;
        Require(IntegerKey(hand).has_value(), "Not an entry of a history");
        const Value& played = hands[hand];
        Require(!played.IsNull(), "A history holds only the hands that were played");
        Require(EntriesOf(after).Contains(hand) && EntriesOf(after).Contains('h' + hand),
                "A hand's actions and its summary come together");
        if (!isSummary && !isSeats) actions += Listed(entry).size();
        if (const Value* stored = EntriesOf(before).Find(key)) {
            Require(*stored == entry, "A hand's entry is written once");
            continue;
        }
        // A replay reads a hand's actions only as a list, the form in which the game writes them.
        if (isSeats) {
            Require(IsSeatChanges(entry, ItemsOf(played[u"a"]).size()), "Not who sat where as the game notes it");
            if (StoredSize(entry) > seatChangesBytes)
                throw Refusal(ErrorCode::BadRequest, "A hand's seat changes hold more than a history keeps");
        } else if (isSummary) {
            Require(entry == played[u"h"], "Not the summary of the hand as it was played");
        } else {
            Require(entry.IsList() && entry.AsList() == Listed(played[u"a"]),
                    "Not the hand's actions as they were played");
        }
    }
    const auto kept = [&](const auto& entry) { return entry.first == u"c" || after[entry.first] == entry.second; };
    Require(std::ranges::all_of(EntriesOf(before), kept), "A hand's entry is written once");
    Require(IntegerOf(after[u"c"]) == std::int64_t(actions), "\"c\" counts the hands' actions");
}

bool NamesThosePlayed(const Value& before, const Value& after, const Value& players) {
    const ValueList& ids = ItemsOf(after);
    const auto played = [&](const Value& id) { return players[TextOf(id)] == true; };
    const auto kept = [&](const Value& id) { return Holds(ids, id); };
    return after.IsList() && !ids.empty() && ids.size() <= mostHistoryPlayers && std::ranges::all_of(ids, played) &&
           std::ranges::all_of(ItemsOf(before), kept);
}

// Whether the write adds a hand that the history lacked, rather than the seat changes that a player adds to one there.
bool RecordsAHand(const Value& before, const Value& after) {
    const Value& stored = before[u"history"];
    return std::ranges::any_of(EntriesOf(after[u"history"]), [&](const auto& entry) {
        return IntegerKey(entry.first).has_value() && stored[entry.first].IsNull();
    });
}

}  // namespace

Value WithHistoryTime(const Caller& caller, const Value& before, Value after) {
    if (!after.IsMap()) return after;
    const Value& stored = before[u"t"];
    const bool stamped = stored.IsNull() || RecordsAHand(before, after);
    after.EditMap()["t"] = stamped ? Value(ToUnixMs(caller.world.Now())) : stored;
    return after;
}

void CheckHistoryWrite(const Caller& caller, const QString& historyId, const Value& before, const Value& after) {
    Require(after.IsMap(), "A history is kept");
    const QString roomId = historyId.left(room_id_max_length);
    const Value notes = caller.world.Node(roots::hands, roomId)[historyId];
    Require(notes.IsMap(), "The server keeps no hands of that match");
    Require(after[u"id"].IsNull() || after[u"id"] == historyId, "A history's \"id\" is its own");
    CheckHands(before[u"history"], after[u"history"], notes[u"hands"]);
    Require(NamesThosePlayed(before[u"privateIds"], after[u"privateIds"], notes[u"players"]),
            "\"privateIds\" name only those who played");
    // The room beside the hands, which every write of the game rewrites, is judged whole.
    if (before.IsNull() || RoomFieldsOf(before) != RoomFieldsOf(after))
        CheckHistoryRoom(caller, caller.world.Node(roots::rooms, roomId), notes[u"players"], after);
}

}  // namespace tavlo::server
