#include <gtest/gtest.h>

#include "core/game_rules.h"
#include "games/titles/titles.h"
#include "platform/base/prefs.h"
#include "rooms/room_node.h"
#include "rooms/table_state.h"
#include "screens/table/room/room_news.h"
#include "screens/table/room/seat_history.h"
#include "support/printers.h"

namespace tavlo {
namespace {

const GameRules& rules = RulesOf(Project::Whist);

// Each letter is a user; "-" is a free seat.
RoomPtr RoomWith(const QString& users, const QString& seats, const Room* before = nullptr) {
    ValueMap node = CreateRoomDict(rules, Prefs(), "hostOfTheRoom", true, {}, {});
    ValueMap people;
    for (const QString id : users) people[id] = ValueMap{{"h", id.toUpper()}, {"a", 0}, {"p", 0}, {"s", 0}};
    node["u"] = people;
    for (const Seat seat : allSeats) node[SeatKey("p", seat)] = QString(seats[seat.Index()]).remove('-');
    return std::make_shared<Room>("room", node, Instant(), before);
}

TEST(RoomNews, AnnouncesOneChangeAndNeverTheViewersOwn) {
    const struct {
        const char* users;
        const char* seats;
        const char* banner;
        bool viewerMoved = false;
    } cases[] = {
        {"abc", "ab--", ""},
        {"abc", "abc-", "C sat at the table"},
        {"abc", "a---", "B left their seat"},
        {"abc", "ac--", "C sat at the table"},
        {"abc", "-b--", "", true},
        {"abcd", "ab-d", "D entered the room"},
        {"ac", "a---", "B left the room"},
        {"bc", "-b--", ""},
    };
    for (const auto& change : cases) {
        SCOPED_TRACE(change.seats);
        const RoomNews news = CompareRooms(*RoomWith("abc", "ab--"), *RoomWith(change.users, change.seats), "a");
        EXPECT_EQ(news.banner.value_or(Text()).english, change.banner);
        EXPECT_EQ(news.viewerMoved, change.viewerMoved);
    }
}

TEST(SeatHistory, EachHandHoldsOnlyItsOwnChanges) {
    TableState state(rules);
    SeatHistory history(state);
    const auto note = [&](const QString& seats, int hand, int action, const QString& users = "abc") {
        state.room = RoomWith(users, seats, state.room.get());
        state.match = rules.CreateMatch(state.room->dict);
        state.match->h = hand;
        state.match->a = action;
        history.Note();
    };
    const auto sitter = [&](const char* action, const char* seat) { return state.seatUpdateHistory.At(action)[seat]; };

    note("ab--", 0, 1);
    note("ab--", 0, 4);
    note("a-c-", 0, 7);
    EXPECT_EQ(state.seatUpdateHistory.size(), 2u);
    EXPECT_EQ(sitter("0", "1")["i"], Value("b"));
    EXPECT_TRUE(sitter("7", "1").IsNull());

    note("a-c-", 1, 1);
    EXPECT_EQ(state.seatUpdateHistory.size(), 1u);
    EXPECT_EQ(sitter("0", "2")["h"], Value("C"));

    // One who goes out of the room keeps his seat, and a replay shows him there, until the host takes him off it.
    note("a-c-", 1, 3, "a");
    EXPECT_EQ(state.seatUpdateHistory.size(), 1u);
    note("a---", 1, 5, "a");
    EXPECT_EQ(state.seatUpdateHistory.size(), 2u);
    EXPECT_TRUE(sitter("5", "2").IsNull());
}

}  // namespace
}  // namespace tavlo
