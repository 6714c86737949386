// Reads a profile from its "Users" document. How each field is read here binds every writer of the document.

#include "core/legacy_avatars.h"
#include "core/user.h"
#include "platform/base/log.h"
#include "platform/base/utility.h"

namespace tavlo {

namespace {

// Ties a document key to the member it fills, so that one loop in FromDocument can read all fields
// of a type. The key may differ from the member's name, as "banReason" does.
template <class T>
struct Field {
    const char* key;
    T User::*member;
};

// Read by ReadNumber, which also takes a number stored as text. A key that the document lacks
// keeps the value from DefaultProfile.
constexpr Field<int> numbers[] = {
    {"seeks", &User::seeks},
    {"seeksRow", &User::seeksRow},
    {"fifties", &User::fifties},
    {"fiftiesRow", &User::fiftiesRow},
    {"saimahs", &User::saimahs},
    {"saimahsRow", &User::saimahsRow},
    {"fiftyLoses", &User::fiftyLoses},
    {"heartless", &User::heartless},
    {"heartlessRow", &User::heartlessRow},
    {"coins", &User::coins},
    {"stars", &User::stars},
    {"trophyCount", &User::trophyCount},
    {"retrievals", &User::retrievals},
    {"wins", &User::wins},
    {"loses", &User::loses},
    {"runs", &User::runs},
    {"totalMatches", &User::totalMatches},
    {"lastRenamePrice", &User::lastRenamePrice},
    {"theme", &User::theme},
    {"table", &User::table},
    {"cards", &User::cards},
    {"eloRank", &User::eloRank},
    {"winsRow", &User::winsRow},
};

// These go straight to Value::AsInteger, without the conversion from text that `numbers` get.
constexpr Field<qint64> longNumbers[] = {
    {"ratingSum", &User::ratingSum},
    {"ratingNumber", &User::ratingNumber},
};

constexpr Field<bool> flags[] = {
    {"hideProfile", &User::hideProfile},
    {"verified", &User::verified},
    {"admin", &User::admin},
    {"addedCoinsV9", &User::addedCoinsV9},
    {"tester", &User::tester},
    {"blockedByInitialized", &User::blockedByInitialized},
};

constexpr Field<Instant> times[] = {
    {"bannedUntil", &User::bannedUntil},
    {"bannedFrom", &User::bannedFrom},
    {"createdAt", &User::createdAt},
    {"lastChargedForVoice", &User::lastChargedForVoice},
};

// These are null while the server has yet to stamp them.
constexpr Field<Instant> stamps[] = {
    {"lastSeen", &User::fsLastSeen},
    {"lastPrize", &User::lastPrize},
};

// A null in one of these rejects the whole profile, because ReadText throws. An absent key does
// not: "userId" then stays at the default id and "rank" at "D".
constexpr Field<QString> texts[] = {
    {"userId", &User::id},         {"handleLower", &User::handleLower},
    {"rank", &User::rank},         {"gameVersion", &User::gameVersion},
    {"bio", &User::bio},           {"email", &User::email},
    {"bannedBy", &User::bannedBy}, {"banReason", &User::bannedReason},
};

// Here a null is allowed and reads as an empty text.
constexpr Field<QString> optionalTexts[] = {
    {User::pushTokenKey, &User::notificationToken},
    {"deviceId", &User::deviceId},
    {"deviceModel", &User::deviceModel},
};

// A null item in one of these lists throws as well, since each item goes through ReadText.
constexpr Field<QStringList> textLists[] = {
    {"achievements", &User::achievements}, {"purchases", &User::purchases}, {"unlockables", &User::unlockables},
    {"favorites", &User::favorites},       {"blockedBy", &User::blockedBy},
};

constexpr Field<std::vector<ValueMap>> mapLists[] = {
    {"chatInfo", &User::chatInfo},
    {"friendRequests", &User::friendRequests},
};

// Each may be stored in either of the two shapes that ReadPlayers knows. "friends" is worked over
// once more by MergeFriendsDict.
constexpr Field<std::vector<User>> playerLists[] = {
    {"friends", &User::friends},
    {"blockedPlayers", &User::blockedPlayers},
    {"playedWith", &User::playedWith},
};

QString ReadText(const Value& value) {
    if (value.IsNull()) throw DecodeError("a text of the profile is null");
    return value.ToString();
}

QString ReadOptionalText(const Value& value) { return value.IsNull() ? QString() : value.ToString(); }

// Some counters were stored as text.
Value AsNumber(const Value& value) {
    // Stays false for a value that is no text and for a text that is no whole number. Both are
    // then handed back unchanged, so the caller's own conversion decides about them: "12" becomes
    // 12, but "12a" stays text.
    bool parsed = false;
    const qint64 number = value.IsText() ? value.AsText().toLongLong(&parsed) : 0;
    return parsed ? number : value;
}

int ReadNumber(const Value& value) { return AsNumber(value).AsInt(); }

int ReadAvatar(const Value& value) {
    // An avatar stored as text is a key into the translation table, whose entry gives the number.
    // So it must not go through ReadNumber, which would try to parse the text itself.
    return (value.IsText() ? avatarTranslationDict().At(value.AsText()) : value).AsInt();
}

QStringList ReadTexts(const Value& value) {
    QStringList list;
    for (const Value& item : value.AsList()) list << ReadText(item);
    return list;
}

std::vector<ValueMap> ReadMaps(const Value& value) {
    std::vector<ValueMap> list;
    // An entry that is no map still takes its place, so the list keeps its length and the other
    // entries their positions.
    for (const Value& item : value.AsList()) list.push_back(item.IsMap() ? item.AsMap() : ValueMap());
    return list;
}

// A list of ids, or a map from id to short map.
std::vector<User> ReadPlayers(const Value& value) {
    std::vector<User> players;
    if (value.IsList()) {
        // A bare id gives a profile with nothing else filled in; the short map may follow from
        // "friendsDict" in the case of friends.
        for (const QString& id : ReadTexts(value)) players.push_back(User::FromShortMap(id));
    } else {
        for (const auto& [id, shortMap] : value.AsMap()) players.push_back(User::FromShortMap(id, shortMap));
    }
    return players;
}

std::vector<TextMap> ReadWarnings(const Value& value) {
    std::vector<TextMap> warnings;
    for (const Value& stored : value.AsList()) {
        // The reference holds for this pass only, as the next emplace_back may move the elements.
        TextMap& warning = warnings.emplace_back();
        for (const auto& [key, text] : stored.AsMap()) warning[key] = ReadText(text);
        TAVLO_LOG("Tavlo") << "w: " << DeepPrint(stored) << ", null: False";
    }
    return warnings;
}

WeeklyCounts ReadWeeks(const Value* weeks, bool mayBeText) {
    WeeklyCounts counts;
    // A null pointer stands for a document without a map for that year, which simply has no
    // counts.
    if (!weeks) return counts;
    // Only when `mayBeText` is set does a count stored as text get converted first.
    for (const auto& [week, count] : weeks->AsMap()) counts[week] = (mayBeText ? AsNumber(count) : count).AsInteger();
    return counts;
}

// Friends with a short map move to the end of the list; a short map without a friend is left over.
void MergeFriendsDict(User& user, const ValueMap& friendsDict) {
    // With friends A, B, C and short maps for A and D, the list becomes B, C, A and D goes to
    // `toDelete`. Friends without a short map keep their order at the front.
    for (const auto& [id, shortMap] : friendsDict) {
        const auto known = std::ranges::find(user.friends, id, &User::id);
        if (known == user.friends.end()) {
            user.toDelete << id;
        } else {
            // The old entry is replaced rather than filled in, so anything it held besides the id
            // is dropped.
            user.friends.erase(known);
            user.friends.push_back(User::FromShortMap(id, shortMap));
        }
    }
}

// What an empty document reads as.
User DefaultProfile(const ProfileContext& context) {
    User user;
    user.id = User::defaultId;
    user.rank = "D";
    user.lastRenamePrice = -1;
    user.theme = context.defaultTheme;
    user.table = context.defaultTable;
    user.cards = context.defaultCards;
    return user;
}

}  // namespace

// Starts from the defaults, fills the fields that the key tables list, and then reads those with a
// rule of their own. An exception from one of the rules leaves the function before anything is
// returned, so no caller sees a half-read profile.
User User::FromDocument(const ValueMap& document, const ProfileContext& context) {
    User user = DefaultProfile(context);
    // The rule may be a function, a lambda or a member function of Value; std::invoke calls them
    // all alike.
    const auto read = [&](const auto& fields, auto rule) {
        for (const auto& [key, member] : fields) {
            // An absent key skips the rule, but a stored null reaches it, so each rule decides
            // what null means.
            if (const Value* value = document.Find(key)) user.*member = std::invoke(rule, *value);
        }
    };
    read(numbers, ReadNumber);
    read(longNumbers, &Value::AsInteger);
    read(flags, &Value::AsFlag);
    read(times, &Value::AsInstant);
    // A time not yet stamped counts as the present moment, where the default would be `neverTime`.
    read(stamps, [&](const Value& stamp) { return stamp.IsNull() ? context.now : stamp.AsInstant(); });
    read(texts, ReadText);
    read(optionalTexts, ReadOptionalText);
    read(textLists, ReadTexts);
    read(mapLists, ReadMaps);
    read(playerLists, ReadPlayers);

    // The last fallback is a text, so a document with neither key still gets a handle instead of
    // an error.
    user.handle = ReadText(document.Get("handle", document.Get("username", "Unknown")));
    user.avatar = ReadAvatar(document.Get("avatar", 0));
    // The empty list stands in for a missing key, so that AsList has a list to walk through.
    user.warnings = ReadWarnings(document.Get("warnings", ValueList()));
    // Weekly wins must be stored as numbers, while the counts of the title's own competition may
    // also be text.
    user.winsWeekly = ReadWeeks(document.Find(WeeklyMap("wins", context.year)), false);
    user.saimahsWeekly = ReadWeeks(document.Find(WeeklyMap(context.leaderboard_comp, context.year)), true);
    // Must come after `playerLists`, because it rearranges the friends read there.
    MergeFriendsDict(user, document.Get("friendsDict", ValueMap()).AsMap());
    return user;
}

}  // namespace tavlo
