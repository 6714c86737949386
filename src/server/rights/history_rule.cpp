#include "server/rights/history_rule.h"

#include <set>

#include "core/ids.h"
#include "platform/wire/tree.h"
#include "server/names.h"
#include "server/values.h"

namespace tavlo::server {
namespace {

// Far more than a room's seats see in one match; each costs an index entry.
constexpr std::size_t mostHistoryPlayers = 200;
// The room's keys that may be written beside the hands.
const std::set<QString> roomKeys{"o", "g", "h", "c", "k", "m", "t",   "q",  "u", "p",
                                 "s", "l", "i", "n", "w", "v", "tor", "tc", "ts"};

// A list in whichever form it was stored.
ValueList Listed(const Value& value) {
    if (value.IsList()) return value.AsList();
    ValueList items;
    for (const auto& [key, item] : EntriesOf(value)) items.push_back(item);
    return items;
}

// The entries of a hand are its actions under its number, its summary under "h" and the number, and the seat changes
// that its players saw under "s" and the number.
bool HandsAsPlayed(const Value& before, const Value& after, const Value& hands) {
    if (!after.IsMap()) return false;
    std::size_t actions = 0;
    for (const auto& [key, entry] : after.AsMap()) {
        if (key == u"c") continue;
        const bool isSummary = key.startsWith('h') && IntegerKey(key.mid(1));
        const bool isSeats = key.startsWith('s') && IntegerKey(key.mid(1));
        const QString hand = isSummary || isSeats ? key.mid(1) : key;
        if (!IntegerKey(hand)) return false;
        if (!isSummary && !isSeats) actions += Listed(entry).size();
        if (const Value* stored = EntriesOf(before).Find(key)) {
            if (*stored != entry) return false;
            continue;
        }
        // A replay reads a hand's actions only as a list, the form in which the game writes them.
        const Value& played = hands[hand];
        if (isSeats ? !entry.IsMap() && !entry.IsNull()
                    : played.IsNull() || (isSummary ? entry != played[u"h"]
                                                    : !entry.IsList() || entry.AsList() != Listed(played[u"a"])))
            return false;
    }
    const auto kept = [&](const auto& entry) { return entry.first == u"c" || after[entry.first] == entry.second; };
    return std::ranges::all_of(EntriesOf(before), kept) && IntegerOf(after[u"c"]) == std::int64_t(actions);
}

bool NamesThosePlayed(const Value& before, const Value& after, const Value& players) {
    const ValueList& ids = ItemsOf(after);
    const auto played = [&](const Value& id) { return players[TextOf(id)] == true; };
    const auto kept = [&](const Value& id) { return Holds(ids, id); };
    return after.IsList() && !ids.empty() && ids.size() <= mostHistoryPlayers && std::ranges::all_of(ids, played) &&
           std::ranges::all_of(ItemsOf(before), kept);
}

}  // namespace

bool RecordsTheMatch(const Caller& caller, const QString& historyId, const Value& before, const Value& after) {
    if (!after.IsMap()) return false;
    const QString roomId = historyId.left(room_id_max_length);
    const Value notes = caller.world.Node(roots::hands, roomId)[historyId];
    const Value room = caller.world.Node(roots::rooms, roomId);
    const Value& history = after[u"history"];
    const auto fits = [&](const auto& field) {
        const auto& [key, value] = field;
        if (key == u"history" || key == u"privateIds") return true;
        if (key == u"id") return value == historyId;
        // The rules are the room's for good once it has dealt, and so is its host's name.
        if (key == u"o" || key == u"g") return ToDeliveredForm(value) == ToDeliveredForm(room[key]);
        return roomKeys.contains(key) || IntegerKey(key).has_value();
    };
    return notes.IsMap() && std::ranges::all_of(after.AsMap(), fits) &&
           HandsAsPlayed(before[u"history"], history, notes[u"hands"]) &&
           NamesThosePlayed(before[u"privateIds"], after[u"privateIds"], notes[u"players"]);
}

}  // namespace tavlo::server
