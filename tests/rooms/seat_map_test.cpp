#include "platform/base/prefs.h"
#include "rooms/guest.h"

namespace tavlo {
namespace {

const ValueMap someone{{"h", "Sam"}, {"a", 0}, {"p", 0}, {"s", 0}};

// The same seats, seen in a game that plays against the clock and in one that plays with it.
struct SeatMapTest : testing::Test {
    // Seats the guest where `seats` names "me".
    static void SeatAt(Guest& guest, PerSeat<QString> seats, RoomLock lock = RoomLock::Running) {
        ValueMap node = CreateRoomDict(guest.rooms.context.rules, Prefs(), "0123456789", true, {}, Instant());
        node["u"] = ValueMap{{guest.player.id(), someone}, {"other", someone}};
        node["k"] = static_cast<int>(lock);
        for (const Seat seat : allSeats) {
            node[SeatKey("p", seat)] = seats[seat] == "me" ? guest.player.id() : seats[seat];
        }
        guest.state.room = std::make_shared<Room>("r", node, Instant());
        guest.state.online = true;
    }
    static std::vector<int> Positions(const Guest& guest) {
        std::vector<int> positions;
        for (const Seat seat : allSeats) positions.push_back(guest.rooms.seats.FixTurn(seat));
        return positions;
    }

    VirtualClock clock;
    TestBackend backend{clock, Project::Dominoes};
    Guest against{backend, clock, 1, RulesOf(Project::Dominoes)};
    Guest with{backend, clock, 2, RulesOf(Project::Hearts)};
};

TEST_F(SeatMapTest, EachSeatHasOnePlaceAndThePlayersIsAtTheBottom) {
    for (Guest* guest : {&against, &with}) SeatAt(*guest, {robotSeat, "other", "me", robotSeat});
    EXPECT_EQ(Positions(against), (std::vector{2, 3, 0, 1}));
    EXPECT_EQ(Positions(with), (std::vector{2, 1, 0, 3}));
    for (const Guest* guest : {&against, &with}) {
        for (const Seat seat : allSeats)
            EXPECT_EQ(guest->rooms.seats.UnFixTurn(guest->rooms.seats.FixTurn(seat)), seat);
    }

    // A spectator who has not picked a seat sees the table from the first.
    for (Guest* guest : {&against, &with}) SeatAt(*guest, {robotSeat, "other", robotSeat, freeSeat});
    EXPECT_EQ(Positions(against), (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(Positions(with), (std::vector{0, 3, 2, 1}));
    against.state.perspective = Seat(1);
    EXPECT_EQ(Positions(against), (std::vector{3, 0, 1, 2}));

    // Without a table seats are places.
    for (Guest* guest : {&against, &with}) guest->state.room.reset();
    EXPECT_EQ(Positions(against), (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(Positions(with), (std::vector{0, 3, 2, 1}));
}

TEST_F(SeatMapTest, AFinishedMatchIsStillSeenFromTheSeatThatThePlayerHeld) {
    Guest& guest = against;
    SeatAt(guest, {freeSeat, freeSeat, freeSeat, freeSeat}, RoomLock::Finished);
    EXPECT_EQ(guest.rooms.seats.GetGraphicalIndex(), Seat(0));
    guest.state.cachedSeats[1] = guest.state.room->FindUser(guest.player.id());
    EXPECT_EQ(guest.rooms.seats.GetGraphicalIndex(), Seat(1));
    EXPECT_EQ(guest.rooms.seats.FixTurn(Seat(1)), 0);

    // In a playback the player is never seated, so the table is drawn from the seat that was picked.
    SeatAt(guest, {freeSeat, "me", freeSeat, freeSeat});
    guest.state.isWatching = true;
    guest.state.perspective = Seat(3);
    EXPECT_FALSE(guest.rooms.seats.GetRealIndex().IsValid());
    EXPECT_EQ(guest.rooms.seats.GetGraphicalIndex(), Seat(3));

    // Nobody is signed in: the player is the first seat of a table against robots.
    guest.state.isWatching = false;
    guest.account.DropMyAccount();
    EXPECT_EQ(guest.rooms.seats.GetRealIndex(), Seat(0));
}

}  // namespace
}  // namespace tavlo
