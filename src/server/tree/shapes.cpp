/*
 * Checks that values have the exact shape that the game's clients store: the right keys, each with
 * a fitting value, and no others. Most checks are a table of fields handed to HasExactly, which
 * does the comparing. BySeat applies such a check to every seat of a collection, and Lists and
 * IsAbout look for a user in one. They all only look at the value, and a misfit gives false.
 */
#include "server/tree/shapes.h"

#include <algorithm>

#include "core/seat.h"
#include "server/base/values.h"
#include "server/tree/room_node.h"

namespace tavlo::server {
namespace {

// Both limits count UTF-16 units, as QString does, so a character outside the basic plane takes
// two.
constexpr qsizetype longestName = 256;
constexpr qsizetype longestText = 8'192;

bool IsName(const Value& value) { return value.IsText() && value.AsText().size() <= longestName; }
bool IsText(const Value& value) { return value.IsText() && value.AsText().size() <= longestText; }
bool IsTime(const Value& value) { return value.IsInstant(); }
bool IsId(const Value& value) { return value.IsText() && IsPlainId(value.AsText()); }

// One permitted key: the test its value must pass, and whether it may be missing.
struct Field {
    QStringView key;
    bool (*fits)(const Value&);
    bool optional = false;
};

bool HasExactly(const Value& value, std::initializer_list<Field> fields) {
    std::size_t present = 0;
    for (const Field& field : fields) {
        const Value* entry = EntriesOf(value).Find(field.key);
        // An optional field may be absent, but one that is there must fit like any other.
        if (entry ? !field.fits(*entry) : !field.optional) return false;
        if (entry) ++present;
    }
    // Finds keys that no field names: with "h", "a", "p", "s" and an extra "x", four are counted
    // as present but the map holds five, so it is refused.
    return EntriesOf(value).size() == present;
}

// The four fields of a player's short map, shared by the shapes that build on it.
constexpr Field handle{u"h", IsName};
constexpr Field avatar{u"a", FitsInt};
constexpr Field marks{u"p", FitsInt};
constexpr Field stars{u"s", FitsInt};

}  // namespace

bool IsPlainId(const QString& id) {
    // Up to "z", the only letters and digits are the ASCII ones, so "é" is refused, as are "-",
    // "/" and the empty id.
    return !id.isEmpty() && std::ranges::all_of(id, [](QChar c) { return c <= u'z' && c.isLetterOrNumber(); });
}

bool IsShortMap(const Value& value) { return HasExactly(value, {handle, avatar, marks, stars}); }

bool IsJoinRequest(const Value& value) { return HasExactly(value, {handle, avatar, marks, stars, {u"w", FitsInt}}); }

bool IsRegistration(const Value& value) {
    return HasExactly(value, {handle, avatar, marks, stars, {u"k", IsName, true}});
}

bool IsFriendRequest(const Value& value) {
    return HasExactly(
        value,
        {{u"otherID", IsName}, {u"username", IsName}, {u"avatar", FitsInt}, {u"timeSent", IsTime}, marks, stars});
}

bool IsChatSummary(const Value& value) {
    return HasExactly(value, {{u"otherID", IsName},
                              {u"lastMessage", IsText},
                              {u"lastMessageTime", IsTime},
                              {u"unreadCount", FitsInt},
                              {u"username", IsName, true},
                              {u"avatar", FitsInt, true}});
}

bool IsChatMessage(const Value& value) {
    return HasExactly(value, {{u"content", IsText}, {u"senderId", IsName}, {u"sentAt", IsTime}, {u"type", IsName}});
}

bool IsSeatHolder(const Value& value) {
    // A robot needs nothing but its "i"; whatever else it brings must still fit.
    const bool robot = TextOf(value[u"i"]) == room::robotSeat;
    return HasExactly(value, {{handle.key, handle.fits, robot},
                              {avatar.key, avatar.fits, robot},
                              {marks.key, marks.fits, robot},
                              {stars.key, stars.fits, robot},
                              {u"i", IsId}});
}

bool IsAbout(const Value& entry, const QString& userId) { return entry[u"otherID"] == userId; }

bool Lists(const Value& users, const QString& userId) {
    // Users come either as a map with their ids for keys or as a plain list of ids.
    return EntriesOf(users).Contains(userId) || Holds(ItemsOf(users), userId);
}

bool BySeat(const Value& value, bool (*fits)(const Value&)) {
    const auto isSeat = [](const QString& key) {
        const auto seat = IntegerKey(key);
        return seat && *seat >= 0 && *seat < seatCount;
    };
    // A list has its seats by position, so it may be shorter than seatCount but not longer. A map
    // names them by keys from 0 to seatCount - 1. Either may be empty, while a null or any other
    // kind of value is refused.
    if (value.IsList()) return std::ssize(value.AsList()) <= seatCount && std::ranges::all_of(value.AsList(), fits);
    return value.IsMap() && std::ranges::all_of(value.AsMap(), [&](const auto& entry) {
               return isSeat(entry.first) && fits(entry.second);
           });
}

}  // namespace tavlo::server
