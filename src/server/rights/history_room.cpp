#include "server/rights/history_room.h"

#include <algorithm>

#include "core/game_rules.h"
#include "core/room_settings.h"
#include "core/seat.h"
#include "platform/wire/tree.h"
#include "server/base/limits.h"
#include "server/base/title.h"
#include "server/base/values.h"
#include "server/tree/room_node.h"
#include "server/tree/shapes.h"

namespace tavlo::server {
namespace {

// What a history's room is judged against.
struct Judged {
    const Caller& caller;
    const Value& room;
    const Value& players;
};

// The keys that a room is made with, and those that only the server writes, stay as they are for the room's life.
constexpr auto fixedKeys = std::to_array<QStringView>({u"o", u"g", u"v", u"tor", u"tc", u"ts"});
// What the game cannot read a room without.
constexpr auto neededKeys = std::to_array<QStringView>({u"o", u"g", u"h", u"c", u"k", u"m", u"p", u"t"});
// A room's lock: gathering, finished or running.
constexpr std::int64_t lastLock = 2;

bool IsCount(const Value& value) { return value.IsInteger() && value.AsInteger() >= 0; }
bool IsFlagged(const Value& value) { return value == true; }

// Each a member's entry, as the room node holds it.
bool ById(const Value& value, bool (*fits)(const Value&)) {
    return value.IsMap() && std::ranges::all_of(value.AsMap(), [&](const auto& entry) {
               return IsPlainId(entry.first) && fits(entry.second);
           });
}

bool Settings(const Judged&, const Value& value) {
    try {
        RoomSettings::Unpack(value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Integer(const Judged&, const Value& value) { return value.IsInteger(); }
bool Lock(const Judged&, const Value& value) { return IsCount(value) && value.AsInteger() <= lastLock; }
bool MatchNumber(const Judged&, const Value& value) { return IsCount(value) && FitsInt(value); }

bool Members(const Judged&, const Value& value) { return ById(value, IsShortMap); }
bool Requests(const Judged&, const Value& value) { return ById(value, IsJoinRequest); }

// Each seat's holder while the match ran: nobody, a seat that the match leaves out, a robot, or one of its players.
bool Seats(const Judged& j, const Value& value) {
    const auto heldInTheMatch = [&](const Value& seat) {
        const QString holder = TextOf(seat);
        return seat.IsText() && (holder == room::freeSeat || holder == room::excludedSeat ||
                                 holder == room::robotSeat || j.players[holder] == true);
    };
    return value.IsList() && std::ssize(value.AsList()) == seatCount &&
           std::ranges::all_of(value.AsList(), heldInTheMatch);
}

bool MatchStarts(const Judged&, const Value& value) {
    return value.IsList() && std::ranges::all_of(value.AsList(), IsCount);
}

// The actions that ended the hand before, which the match reads.
bool LastActions(const Judged&, const Value& value) { return value.IsList() || value.IsMap(); }
bool Inactive(const Judged&, const Value& value) { return BySeat(value, IsFlagged); }
bool Pings(const Judged&, const Value& value) { return BySeat(value, FitsInt); }

struct KeyForm {
    QStringView key;
    bool (*fits)(const Judged&, const Value&);
};

constexpr auto keyForms = std::to_array<KeyForm>({
    {u"h", Settings},
    {u"c", Integer},
    {u"q", Integer},
    {u"k", Lock},
    {u"m", MatchNumber},
    {u"u", Members},
    {u"w", Requests},
    {u"p", Seats},
    {u"s", MatchStarts},
    {u"l", LastActions},
    {u"i", Inactive},
    {u"n", Pings},
});

// A hand as the member saw it: an ended hand's summary as the node holds it, the same actions, or those of a hand
// that has ended since.
bool AsTheHandStood(const Judged& j, const QString& key, const Value& value) {
    const Value& stored = j.room[key];
    return !value.IsNull() && (value == ToDeliveredForm(stored) || (value.IsList() && stored.IsInteger()));
}

bool Fits(const Judged& j, const QString& key, const Value& value) {
    if (std::ranges::find(fixedKeys, QStringView(key)) != fixedKeys.end()) return true;  // judged below
    if (key == u"t") return true;  // the server's own (see WithHistoryTime)
    if (const auto hand = IntegerKey(key)) return *hand >= 0 && AsTheHandStood(j, key, value);
    const auto form = std::ranges::find(keyForms, QStringView(key), &KeyForm::key);
    return form != keyForms.end() && form->fits(j, value);
}

}  // namespace

ValueMap RoomFieldsOf(const Value& history) {
    ValueMap fields;
    for (const auto& [key, value] : EntriesOf(history)) {
        if (key != u"history" && key != u"privateIds" && key != u"id") fields[key] = value;
    }
    return fields;
}

void CheckHistoryRoom(const Caller& caller, const Value& room, const Value& players, const Value& history) {
    const ValueMap fields = RoomFieldsOf(history);
    if (StoredSize(Value(fields)) > limits::nodeBytes)
        throw Refusal(ErrorCode::BadRequest, "The room beside a history holds more than a room may");
    for (const QStringView key : neededKeys) Require(fields.Find(key), "A history holds its room whole");
    const Judged judged{caller, room, players};
    for (const auto& [key, value] : fields) {
        if (!Fits(judged, key, value))
            throw Refusal(ErrorCode::Denied, "Not the room's " + key + " as the game reads it");
    }
    for (const QStringView key : fixedKeys) {
        const Value* value = fields.Find(key);
        Require(ToDeliveredForm(value ? *value : Value()) == ToDeliveredForm(room[key]),
                "The room's own keys are the room's");
    }
    // The history page reads the match of the room beside the hands.
    try {
        caller.world.Game().rules.CreateMatch(history);
    } catch (const std::exception&) {
        throw Refusal(ErrorCode::Denied, "The game cannot read the match beside the history");
    }
}

}  // namespace tavlo::server
