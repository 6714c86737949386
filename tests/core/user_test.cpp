/*
 * Tests how a user is read from the short map that others see and from the full profile document.
 * Older forms of a field are converted, a missing one gets a default where it has one, and a value
 * of the wrong kind throws DecodeError. The helpers fix the title, year and time, so the expected
 * values depend on them.
 */
#include "core/user.h"

#include <gmock/gmock.h>

#include "core/texts/markup.h"
#include "support/printers.h"

namespace tavlo {
namespace {

using testing::ElementsAre;

constexpr Instant now = FromUnixMs(1'750'000'000'000);

// The first three numbers are the defaults for theme, table and cards. "fifties" and 2025 together
// name the weekly field that is read, `fiftiesWeekly2025`.
User Read(const ValueMap& document) { return User::FromDocument(document, {27, 9, 1, "fifties", 2025, now}); }

ValueMap Short(const char* handle, int marks = 0) { return {{"h", handle}, {"a", 7}, {"p", marks}, {"s", 600}}; }

TEST(ShortMap, KeepsOnlyTheKnownMarks) {
    // 13 is 8 + 4 + 1; the 1 is not a known mark, so 12 is left and both flags in the summary are
    // true.
    const User user = User::FromShortMap("id", Short("Sam", 13));
    EXPECT_EQ(user.ShortDict(), Short("Sam", 12));
    EXPECT_EQ(user.Summary(), "Sam|600|7|True|True");
}

TEST(ShortMap, NeedsEverythingButTheHandle) {
    // Removes one key from a complete map, so a failure can only come from that key.
    const auto without = [](const char* key) {
        ValueMap map = Short("Sam");
        map.Erase(key);
        return User::FromShortMap("id", map);
    };
    EXPECT_EQ(without("h").handle, "Player");
    for (const char* key : {"a", "p", "s"}) EXPECT_THROW(without(key), DecodeError) << key;
}

TEST(Profile, OfAnEmptyDocumentHasTheTitlesDefaults) {
    const User user = Read({});
    EXPECT_THAT((QStringList{user.id, user.handle, user.rank}), ElementsAre("-" + QString(9, ' '), "Unknown", "D"));
    EXPECT_THAT((std::array{user.theme, user.table, user.cards, user.lastRenamePrice}), ElementsAre(27, 9, 1, -1));
    // A missing `lastSeen` means never, whereas one that is present but null reads as `now` in the
    // next test.
    EXPECT_EQ(user.fsLastSeen, neverTime);
}

TEST(Profile, ReadsOlderFormsOfItsFields) {
    // Digits in a text count as a number, and an avatar's name becomes its number. A chat entry
    // that is no map turns into an empty one and keeps its place. The 2024 wins are skipped
    // because the year read is 2025.
    const User user = Read({{"username", "Old"},
                            {"coins", "250"},
                            {"avatar", "cat"},
                            {"lastSeen", Value()},
                            {"PSH_token", Value()},
                            {"chatInfo", ValueList{3, Short("Sam")}},
                            {"playedWith", ValueList{Value("p")}},
                            {"winsWeekly2024", ValueMap{{"3", 1}}},
                            {"fiftiesWeekly2025", ValueMap{{"24", "6"}}}});
    EXPECT_EQ(user.handle, "Old");
    EXPECT_EQ(user.coins, 250);
    EXPECT_EQ(user.avatar, 77);
    EXPECT_EQ(user.fsLastSeen, now);
    EXPECT_EQ(user.notificationToken, "");
    EXPECT_THAT(user.chatInfo, ElementsAre(ValueMap(), Short("Sam")));
    EXPECT_EQ(user.playedWith.at(0).id, "p");
    EXPECT_TRUE(user.winsWeekly.empty());
    EXPECT_EQ(user.saimahsWeekly, (WeeklyCounts{{"24", 6}}));
}

TEST(Profile, RefusesAFieldOfTheWrongKind) {
    // Each is put alone into an otherwise empty document, which is valid, so the throw must come
    // from that field. `1LL << 31` is one more than a signed 32-bit number holds. A text count is
    // refused for `winsWeekly` though the fifties accept it.
    const ValueMap::Entry faults[] = {{"coins", "2.5"},
                                      {"stars", 1LL << 31},
                                      {"avatar", "12"},
                                      {"bio", Value()},
                                      {"admin", 1},
                                      {"bannedUntil", Value()},
                                      {"ratingSum", "1"},
                                      {"purchases", ValueList(1)},
                                      {"friends", "ids"},
                                      {"friendsDict", ValueList{}},
                                      {"warnings", ValueList{Value(1)}},
                                      {"winsWeekly2025", ValueMap{{"1", "1"}}}};
    for (const auto& fault : faults) EXPECT_THROW(Read(ValueMap{fault}), DecodeError) << ValueMap{fault};
}

TEST(Profile, JoinsFriendsWithTheirShortMaps) {
    // "a" has no short map and stays a friend, while "c" has a map but is not in the list, so its
    // entry is marked for deletion.
    const User user =
        Read({{"friends", ValueList{"b", "a"}}, {"friendsDict", ValueMap{{"b", Short("B")}, {"c", Short("C")}}}});
    ASSERT_EQ(user.friends.size(), 2u);
    EXPECT_EQ(user.friends[0].id, "a");
    EXPECT_EQ(user.friends[1].handle, "B");
    EXPECT_THAT(user.toDelete, ElementsAre("c"));
}

TEST(FullHandle, CannotForgeTheVerifiedMark) {
    const auto shown = [](const char* handle, int marks) {
        return GetFullHandle(User::FromShortMap("id", Short(handle, marks)));
    };
    EXPECT_EQ(shown("Sam", 8), "Sam " + GetEmo("verified"));
    EXPECT_EQ(shown("", 8), "Player");
    EXPECT_FALSE(shown(qPrintable(GetEmo("verified")), 0).contains('<'));
}

}  // namespace
}  // namespace tavlo
